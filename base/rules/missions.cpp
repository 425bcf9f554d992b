/*
 * Turns the records and the hours since the first start into mission states, pays rewards, and
 * tells which survey reports are in. A series is a run of consecutive mission numbers, matched in
 * order with a list of goals. MissionClearCheck marks what is met, MissionRewardGet moves a
 * mission from Achieved to Rewarded, and HasArrived looks at Rewarded alone, so a report waits
 * until the reward is taken.
 */
#include "base/rules/missions.h"

#include <algorithm>
#include <initializer_list>

#include "savedata/user_data.h"

namespace happo {
namespace {

// The first mission of each series.
constexpr int HoursMissions = 2;
// Each series starts where the one before it ends: five floor goals from 7 fill 7 to 11, and
// Survival follows at 12. Adding a goal to a list would run into the next series.
constexpr int NormalMissions = 7, SurvivalMissions = 12, ExtraMissions = 17;
constexpr int Floors3Missions = 22, Floors10Missions = 24, Floors25Missions = 26, RushMissions = 28;

// Report 0 greets, the next six come from the operators, and the rest follow the dungeon missions.
constexpr int OperatorSurveys = 1, GoddessSurveys = 7;
// Survey 7 needs two rewarded missions, survey 8 five, and survey 14 twenty-two, which is as many
// as there are from 7 to 28.
constexpr Slots<int, 8> MissionsForGoddessSurvey{2, 5, 8, 11, 14, 17, 20, 22};

void CheckSeries(ProgressData& progress, int mission, std::initializer_list<int> goals,
                 auto is_met) {
  for (int goal : goals) {
    if (is_met(goal)) progress.Achieve(mission);
    // The number advances for an unmet goal too, which keeps goals and missions paired.
    ++mission;
  }
}

auto Reaching(int record) {
  return [record](int goal) { return record >= goal; };
}

// For times less is better, and an exact match counts. A 3F record of 85 misses 70 but meets 100,
// so it achieves mission 23 and not 22.
auto Within(float record) {
  return [record](int seconds) { return record <= static_cast<float>(seconds); };
}

}  // namespace

void MissionClearCheck(UserData& progress, int hours_since_first_start, bool in_tutorial) {
  // The tutorial achieves its own mission. One left open was passed by, and pays nothing.
  MissionState& tutorial = progress.UserMission[TutorialMission];
  // Rewarded is also the state that survey 0 waits for, so a player who passed the tutorial by
  // still receives it.
  if (tutorial == MissionState::Open && !in_tutorial) tutorial = MissionState::Rewarded;

  const auto floors = {10, 20, 50, 100, 200};
  CheckSeries(progress, HoursMissions, {1, 3, 6, 12, 24}, Reaching(hours_since_first_start));
  CheckSeries(progress, NormalMissions, floors, Reaching(progress.Dungeon1_FloorHighScore));
  CheckSeries(progress, SurvivalMissions, floors, Reaching(progress.Dungeon2_FloorHighScore));
  CheckSeries(progress, ExtraMissions, floors, Reaching(progress.Dungeon5_FloorHighScore));
  CheckSeries(progress, Floors3Missions, {70, 100}, Within(progress.TimeHighScore));
  CheckSeries(progress, Floors10Missions, {300, 450}, Within(progress.TimeHighScore_10F));
  CheckSeries(progress, Floors25Missions, {950, 1400}, Within(progress.TimeHighScore_25F));
  CheckSeries(progress, RushMissions, {500}, Within(progress.RUSH_TimeHighScore));
  progress.Mission_SAVE();
}

bool AnyRewardWaits(const ProgressData& progress) {
  return std::ranges::count(progress.UserMission, MissionState::Achieved) > 0;
}

bool MissionRewardGet(UserData& userData, int mission) {
  // The state is the guard against paying twice: after the first call it is Rewarded, and a second
  // one stops here.
  if (userData.UserMission[mission] != MissionState::Achieved) return false;
  userData.Earn(DB::MissionReward[mission]);
  userData.UserMission[mission] = MissionState::Rewarded;
  userData.DiaSave();
  userData.Mission_SAVE();
  return true;
}

bool HasArrived(const ProgressData& progress, int survey) {
  const auto& missions = progress.UserMission;
  if (survey < OperatorSurveys) return missions[TutorialMission] == MissionState::Rewarded;
  // Surveys 1 to 6 each depend on one mission, counted from FirstOperatorMission.
  if (survey < GoddessSurveys)
    return missions[FirstOperatorMission + survey - OperatorSurveys] == MissionState::Rewarded;
  // The end of the range is exclusive. Which missions were rewarded does not matter, only how
  // many.
  return std::count(&missions[NormalMissions], &missions[FusionOnlyMission],
                    MissionState::Rewarded) >= MissionsForGoddessSurvey[survey - GoddessSurveys];
}

}  // namespace happo
