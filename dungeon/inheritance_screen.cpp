/*
 * Lets the player carry monsters of a finished run into keep slots, as many as KeepAllowance
 * grants. The path is a chain of taps: a monster in the roster grid, a slot in the pop-up, then a
 * question whose confirmation does the keeping. CheckingImNumber carries the chosen roster slot
 * along that chain, and ShowAllowance turns the screen into a farewell once nothing more may be
 * kept.
 */
#include "dungeon/inheritance_screen.h"

#include "dungeon/rules/settlement.h"
#include "monsters/monster_menu.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// Returns the back button, not the row, because the screen hides just the button later and leaves
// the title standing.
Node& AddHeadingWithBack(Node& screen, std::function<void()> on_back) {
  auto& row = screen.Row("", theme::Margin).Height(theme::TapSize);
  auto& back = row.Button("Back", "", theme::Secondary, std::move(on_back)).SetIcon("Icon/back");
  row.Label("Title", theme::Title, "モンスターの継承").Grow();
  return back;
}

Node& AddFarewell(Node& screen) {
  auto& farewell = screen.Column("Farewell", theme::Margin).Grow().Justify(Align::Centre);
  farewell.Image("Mark", "Icon/sparkles").Size(200).Tint(theme::Gold);
  farewell.Label("Text", theme::Heading.Centred(), "継承が完了しました\nお疲れ様でした");
  return farewell;
}

}  // namespace

// The parts of the screen are added by the member initialisers, so they are added in the order in
// which the class declares the members. Moving a declaration changes that order.
InheritanceScreen::InheritanceScreen(DungeonFrame& frame, MonsterMenu& monsters,
                                     std::function<void()> on_leave)
    : frame_(frame),
      userData_(frame.services().userData),
      screen_(frame.AddScreen(DungeonScreen::Inheritance, "Inheritance")),
      MonsterInheritance_12BackButton(
          AddHeadingWithBack(screen_, [&frame] { frame.CallScreen(DungeonScreen::RunResult); })),
      T_Inherritance_Info(screen_.Label("Allowance", theme::Heading.In(theme::Gold).Centred())),
      hint_(screen_.Label("Hint", theme::Caption.Centred(),
                          "次の調査に残すモンスターをタップしてください\n"
                          "スキルとDNAはそのまま、LEVELとBONUSは約1/5になります")),
      MonsterInheritanceFlame(
          screen_, "Monsters", RosterSlots, [this](int slot) { IMMonsterSet(slot); },
          [&monsters](int slot) { monsters.OpneInfo(slot); }),
      farewell_(AddFarewell(screen_)),
      MonsterInheritance_TopButton(
          screen_.Button("Leave", "拠点へ戻る", theme::Secondary, std::move(on_leave))
              .Height(theme::MainHeight)),
      O_IMSlotList(frame.services(), "KeepSlots"),
      O_IMMonsterIcon(
          O_IMSlotList.window(), "List", KeptSlots, [this](int slot) { IMMonsterSlotSet(slot); },
          [&monsters](int slot) { monsters.OpneIMInfo(slot); }),
      O_IMCheckPopUp(frame.services(), "KeepCheck", "継承する") {
  T_Inherritance_Info.Box(theme::Pane).Pad(theme::Margin);
  MonsterInheritanceFlame.InTray();
  O_IMSlotList.AddTitle("継承先の KEEP SLOT を選ぶ");
  // The grid was made by the initialisers, before the title was added, so its place in the window
  // is set again here, ahead of the close button.
  O_IMMonsterIcon.list().BringToFront();
  O_IMSlotList.AddCloseButton();
}

// Monsters already kept are hidden, not taken out, so that an index in the grid remains the roster
// slot. The tray is fitted after the hiding, when it is settled which icons show.
void InheritanceScreen::OpneMonsterInheritanceList() {
  MonsterInheritanceFlame.ShowRoster(userData_, MonsterGrid::HPBars::Hidden);
  for (int slot = 0; slot < userData_.UM_Count; ++slot) {
    if (userData_.WasKept(slot)) MonsterInheritanceFlame[slot].node().Hide();
  }
  MonsterInheritanceFlame.FitTray();
  ShowAllowance();
  frame_.CallScreen(DungeonScreen::Inheritance);
}

void InheritanceScreen::Resume() {
  // Hidden before the screen opens, and nothing here shows it again.
  MonsterInheritance_12BackButton.Hide();
  OpneMonsterInheritanceList();
}

// With an allowance of 2, the hint and the roster are shown and leaving is a secondary button.
// With 0, the farewell takes their place and leaving becomes the primary button.
void InheritanceScreen::ShowAllowance() {
  const int allowance = KeepAllowance(userData_);
  T_Inherritance_Info.SetText(Cat("継承可能モンスター : ", allowance, " 体"));
  hint_.Show(allowance > 0);
  MonsterInheritanceFlame.list().Show(allowance > 0);
  farewell_.Show(allowance == 0);
  MonsterInheritance_TopButton.SetStyle(allowance > 0 ? theme::Secondary : theme::Primary);
}

void InheritanceScreen::IMMonsterSet(int slot) {
  CheckingImNumber = slot;
  OpneIMMonstarList();
}

// Refills every slot at each opening, since keeping a monster changes what the slots hold.
void InheritanceScreen::OpneIMMonstarList() {
  for (int slot = 0; slot < KeptSlots; ++slot) {
    const bool vacant = userData_.IsVacant(slot);
    const std::string caption = vacant ? "空き" : Cat("LV ", userData_.IM_LEVEL[slot]);
    O_IMMonsterIcon[slot].ShowKind(vacant ? EmptyMarker : userData_.IM_ID[slot], caption);
    O_IMMonsterIcon[slot].ShowButtons(!vacant);
    // IM_Unlock is the index of the last open slot, not a count: 0 shows one slot, and 2 shows
    // slots 0, 1 and 2.
    O_IMMonsterIcon[slot].node().Show(slot <= userData_.IM_Unlock);
  }
  O_IMSlotList.Opne();
}

void InheritanceScreen::IMMonsterSlotSet(int kept_slot) {
  const int kind = userData_.UM_ID[CheckingImNumber];
  std::string question = Cat(DB::MonsterName[kind], "を継承しますか？");
  // An occupied slot can be chosen too, so the question then names the monster that would be lost.
  if (!userData_.IsVacant(kept_slot)) {
    question += Cat("\n※この枠の", DB::MonsterName[userData_.IM_ID[kept_slot]], "は失われます");
  }
  // The callback takes the keep slot with it but reads CheckingImNumber when the player confirms,
  // so that must still be the monster named in the question.
  O_IMCheckPopUp.Ask(kind, question, [this, kept_slot] { MonsterInheritanceAdd(kept_slot); });
}

void InheritanceScreen::MonsterInheritanceAdd(int kept_slot) {
  // Checked again at the moment of keeping: a monster kept before, or an allowance used up, makes
  // this a no-op.
  if (userData_.WasKept(CheckingImNumber) || KeepAllowance(userData_) == 0) return;
  userData_.MonsterInheritance(CheckingImNumber, kept_slot);

  O_IMSlotList.Close();
  MonsterInheritanceFlame[CheckingImNumber].node().Hide();
  MonsterInheritanceFlame.FitTray();
  // After the first monster is kept there is no way back to the result screen.
  MonsterInheritance_12BackButton.Hide();
  // Works the allowance out anew, so it has to follow the change to the user data.
  ShowAllowance();
  frame_.MassagePopUp(Message::MonsterInherited);
}

}  // namespace happo
