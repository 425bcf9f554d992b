/*
 * Lists the missions by their state under two tabs and hands out the rewards. Every change of tab,
 * each opening and each reward taken goes through MissionCheck, which clears the list and builds
 * it again from the user data. Nothing about the missions is stored here, so the rows show the
 * data as it was at the last rebuild.
 */
#include "base/mission_screen.h"

#include "base/rules/missions.h"
#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {

MissionScreen::MissionScreen(BaseFrame& frame, std::function<void()> on_reward)
    : frame_(frame),
      on_reward_(std::move(on_reward)),
      O_MissionPanel(frame.AddScreen("Missions")),
      tabs_(O_MissionPanel, "Tabs", {{"Open", "挑戦中"}, {"Taken", "受取済み"}},
            [this](int tab) { MissionCheck(tab == 1); }),
      O_MissionList(O_MissionPanel.ScrollList("List", theme::Gap)) {}

void MissionScreen::OpneMission(std::function<void()> on_back) {
  frame_.CallScreen(O_MissionPanel, "MISSION", std::move(on_back));
  tabs_.Light(0);
  MissionCheck(false);
}

void MissionScreen::MissionCheck(bool taken) {
  O_MissionList.Clear();
  O_MissionList.ScrollToTop();
  if (taken) {
    AddRows(MissionState::Rewarded);
  } else {
    // Achieved missions are added first, so that rewards waiting to be taken stand above the
    // missions still open.
    AddRows(MissionState::Achieved);
    AddRows(MissionState::Open);
  }
  // Empty under the first tab means that no mission is achieved or open any more, so every one has
  // been rewarded.
  if (O_MissionList.children().empty()) {
    AddEmptyNote(O_MissionList, "None", "Icon/scroll",
                 taken ? "受け取った報酬はまだありません" : "すべてのMISSIONを達成しました");
  }
}

void MissionScreen::AddRows(MissionState state) {
  for (int mission : DB::MissionInfo.keys()) {
    if (frame_.userData().UserMission[mission] == state) InstantMissionData(mission, state);
  }
}

void MissionScreen::InstantMissionData(int ID, MissionState ClearFlag) {
  // An achieved mission shares the check mark with a rewarded one. Its gold rim and the GET button
  // tell it apart.
  const bool achieved = ClearFlag == MissionState::Achieved;
  auto& row = O_MissionList.Row(Cat("Mission", ID), theme::Gap).Pad(theme::Margin, theme::Gap);
  row.Box(achieved ? theme::Chosen.Rimmed(theme::Gold, 3) : theme::Pane).AtLeast(0, 128);
  const bool open = ClearFlag == MissionState::Open;
  row.Image("Mark", open ? "Icon/flag" : "Icon/check")
      .Size(44)
      .Tint(open ? theme::Line : theme::Health);
  auto& words = row.Column("", 4).Grow().Justify(Align::Centre);
  words.Label("Info", theme::Small, DB::MissionInfo[ID]);
  AddDia(words.Row(), "Reward", theme::Small.In(theme::Diamond))
      .SetText(Cat(DB::MissionReward[ID]));
  if (achieved) {
    row.Button("Get", "GET", theme::Primary, [this, ID] { GetButton(ID); }).Size(140, 96);
  }
}

void MissionScreen::GetButton(int ID) {
  // A second tap on the same button ends here, since a mission pays only once, and so brings no
  // second message.
  if (!MissionRewardGet(frame_.userData(), ID)) return;
  // This has to come before the list is rebuilt, or a mission achieved by it would still be listed
  // as open.
  on_reward_();  // which may achieve another
  MissionCheck(false);
  frame_.MassagePopUp(Message::MissionRewardTaken);
  frame_.DiaUI();
}

}  // namespace happo
