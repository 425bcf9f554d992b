/*
 * Builds one row per tactic once, then reuses the rows for two modes: choosing among the unlocked
 * tactics, and unlocking them in the shop. Each opening rereads the unlock flags, sets what the
 * rows show, and stores the caller's callback, which a row's buttons look up when tapped.
 * Descriptions go into a second pop-up, filled just before it opens.
 */
#include "monsters/tactics_list.h"

#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr float ActionWidth = 230;
constexpr ButtonStyle Action{theme::Primary.box, theme::Primary.text.Sized(32)};

}  // namespace

// Both buttons get a copy of the same `on_choose`, so what a tap does depends on the callback the
// list has stored, not on which button was tapped.
TacticsPrefab::TacticsPrefab(Node& list, int TacticsID, std::function<void()> on_info,
                             const std::function<void()>& on_choose)
    : row_(list.Row(Cat("Tactic", TacticsID), theme::Tight).Pad({10, 10, 10, theme::Margin})) {
  row_.Label("Name", theme::Heading, DB::AutoSetting_Name[TacticsID]).OneLine().Grow();
  row_.Button("Info", "", theme::Quiet, std::move(on_info)).SetIcon("Icon/info");
  O_SetButton = &row_.Button("Set", "SET", Action, on_choose).Width(ActionWidth);
  O_UnlockButton = &row_.Button("Unlock", "アンロック", Action, on_choose).Width(ActionWidth);
  owned_ =
      &row_.Label("Owned", theme::Body.In(theme::Dim).Centred(), "習得済み").Width(ActionWidth);
}

// Sets all three parts at the row's end, since the shop mode may have left another of them
// showing.
void TacticsPrefab::InstantTacticsData(bool unlocked, bool in_use) {
  row_.Show(unlocked).Box(in_use ? theme::Chosen : theme::Card);
  O_SetButton->Show();
  O_UnlockButton->Hide();
  owned_->Hide();
}

void TacticsPrefab::ShopInstantTacticsData(bool unlocked) {
  // Show() brings back a row that InstantTacticsData hid while its tactic was locked.
  row_.Show().Box(theme::Card);
  O_SetButton->Hide();
  O_UnlockButton->Show(!unlocked);
  owned_->Show(unlocked);
}

TacticsList::TacticsList(const Services& services)
    : progress_(services.userData),
      O_TacticsListPanel(services, "Tactics"),
      O_TacticsInfo(services, "TacticsInfo") {
  O_TacticsListPanel.AddTitle("戦術");
  note_ = &O_TacticsListPanel.window().Column("", theme::Tight).Hide();
  list_ = &O_TacticsListPanel.window().ScrollList("List", theme::Gap);
  // Rows are added in order of id, so that O_TacticsLists[id] is the row of tactic `id`.
  for (int id = 0; id < TacticsCount; ++id) {
    // The callback is copied, because it may open the list anew and so replace itself.
    O_TacticsLists.emplace_back(
        *list_, id, [this, id] { OpnetacticsInfo(id); }, [this, id] { OnTactic{on_choose_}(id); });
  }
  O_TacticsListPanel.AddCloseButton();
  BuildInfo();
}

void TacticsList::BuildInfo() {
  Node& window = O_TacticsInfo.window();
  T_TacticsInfoNameText = &O_TacticsInfo.AddTitle("");
  T_TacticsInfoInfoText = &window.Label("Info", theme::Body).Box(theme::Well).Pad(theme::Margin);
  T_TacticsInfoAttackTargetText = &AddFigure(window, "AttackTarget", "攻撃の対象");
  T_TacticsInfoSupportTargetText = &AddFigure(window, "SupportTarget", "支援の対象");
  O_TacticsInfo.AddCloseButton();
}

void TacticsList::OpneToSet(OnTactic on_set, int in_use) {
  for (int id = 0; id < TacticsCount; ++id) {
    O_TacticsLists[id].InstantTacticsData(progress_.UnlockTactincs[id], id == in_use);
  }
  Opne([this, set = std::move(on_set)](int id) {
    // Closing comes first, so that a `set` which opens the list anew is not undone.
    Close();
    set(id);
  });
}

void TacticsList::OpneToUnlock(OnTactic on_unlock) {
  for (int id = 0; id < TacticsCount; ++id) {
    O_TacticsLists[id].ShopInstantTacticsData(progress_.UnlockTactincs[id]);
  }
  Opne(std::move(on_unlock));
}

void TacticsList::Opne(OnTactic on_choose) {
  on_choose_ = std::move(on_choose);
  // A list that is already open keeps its place, so refreshing it after a purchase does not throw
  // the player back to the top.
  if (!O_TacticsListPanel.IsOpen()) list_->ScrollToTop();
  O_TacticsListPanel.Opne();
}

void TacticsList::OpnetacticsInfo(int TacticsID) {
  T_TacticsInfoNameText->SetText(DB::AutoSetting_Name[TacticsID]);
  T_TacticsInfoInfoText->SetText(DB::AutoSetting_Info[TacticsID]);
  T_TacticsInfoAttackTargetText->SetText(
      DB::AutoSetting_TargetName[DB::AutoSetting_EnemyTarget[TacticsID]]);
  T_TacticsInfoSupportTargetText->SetText(
      DB::AutoSetting_TargetName[DB::AutoSetting_ArryTarget[TacticsID]]);
  O_TacticsInfo.Opne();
}

}  // namespace happo
