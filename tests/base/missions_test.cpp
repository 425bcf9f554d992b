/*
 * Follows missions from Open through Achieved to Rewarded, and the surveys that rewarded missions
 * bring. MissionClearCheck compares the saved scores with the goals, MissionRewardGet pays, and
 * HasArrived reads the resulting states. Restarted shows which of these changes were saved.
 */
#include "base/rules/missions.h"

#include <gmock/gmock.h>

#include "tests/base/saved_game.h"

namespace happo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Missions : public SavedGame {
 protected:
  // Lists whatever stands at Achieved after the check, including missions achieved earlier.
  std::vector<int> AchievedAfter(int hours) {
    MissionClearCheck(userData, hours, false);
    std::vector<int> achieved;
    for (int mission = 0; mission < MissionCount; ++mission) {
      if (userData.UserMission[mission] == MissionState::Achieved) achieved.push_back(mission);
    }
    return achieved;
  }

  std::vector<int> Surveys() const {
    std::vector<int> arrived;
    for (int survey : DB::SurveyContents.keys()) {
      if (HasArrived(userData, survey)) arrived.push_back(survey);
    }
    return arrived;
  }
};

TEST_F(Missions, AreAchievedExactlyAtTheirGoals) {
  EXPECT_THAT(AchievedAfter(0), IsEmpty());
  userData.Dungeon1_FloorHighScore = 200;
  userData.Dungeon2_FloorHighScore = 19;
  userData.Dungeon5_FloorHighScore = 50;
  userData.TimeHighScore = 70.01f;
  userData.TimeHighScore_10F = 300;
  userData.TimeHighScore_25F = 1400;
  userData.RUSH_TimeHighScore = 500;
  // Mission 8 is already paid, so it must stay Rewarded and be missing from the list below.
  userData.UserMission[8] = MissionState::Rewarded;
  EXPECT_THAT(AchievedAfter(5),
              ElementsAre(2, 3, 7, 9, 10, 11, 12, 17, 18, 19, 23, 24, 25, 27, 28));
  EXPECT_EQ(Restarted().UserMission, userData.UserMission);
}

// The tutorial mission goes straight to Rewarded without Dia, and a true last argument leaves it
// Open.
TEST_F(Missions, ATutorialPassedByPaysNothing) {
  MissionClearCheck(userData, 0, true);
  EXPECT_EQ(userData.UserMission[TutorialMission], MissionState::Open);
  MissionClearCheck(userData, 0, false);
  EXPECT_EQ(Restarted().UserMission[TutorialMission], MissionState::Rewarded);
  EXPECT_EQ(userData.UserDia, 0);
}

// Achieving a rewarded mission again must not reopen it, or the 250 Dia could be collected twice.
TEST_F(Missions, PayOnceAndOnlyWhenAchieved) {
  EXPECT_FALSE(MissionRewardGet(userData, RecordsMission));
  userData.Achieve(RecordsMission);
  EXPECT_TRUE(AnyRewardWaits(userData));

  EXPECT_TRUE(MissionRewardGet(userData, RecordsMission));
  userData.Achieve(RecordsMission);
  EXPECT_FALSE(MissionRewardGet(userData, RecordsMission));
  EXPECT_EQ(Restarted().UserDia, 250);
  EXPECT_FALSE(AnyRewardWaits(Restarted()));
}

// Achieved missions bring no survey until their reward is taken. Missions 8 to 27 add surveys 7 to
// 13, and mission 28 adds the last one expected, 14.
TEST_F(Missions, BringSurveysOnceTaken) {
  userData.UserMission.fill(MissionState::Achieved);
  EXPECT_THAT(Surveys(), IsEmpty());
  for (int mission : {0, 6, 7, 29, 30, 35}) userData.UserMission[mission] = MissionState::Rewarded;
  EXPECT_THAT(Surveys(), ElementsAre(0, 1, 6));
  for (int mission = 8; mission < 28; ++mission)
    userData.UserMission[mission] = MissionState::Rewarded;
  EXPECT_THAT(Surveys(), ElementsAre(0, 1, 6, 7, 8, 9, 10, 11, 12, 13));
  userData.UserMission[28] = MissionState::Rewarded;
  EXPECT_EQ(Surveys().back(), 14);
}

}  // namespace
}  // namespace happo
