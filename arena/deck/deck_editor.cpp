/*
 * Moves the player between the deck list, the deck form and its pickers, all of them working on
 * one shared working deck in userData_. Opening a deck loads it there, pickers change it in place
 * and return to the form, and SaveDeck writes it back under CheckingDeckNumber. The name is the
 * exception: it stays in the form's text field until SaveDeck passes it on. Going back to the list
 * reloads the working deck, so anything worth keeping has to be saved before that.
 */
#include "arena/deck/deck_editor.h"

#include "monsters/book_monster_info.h"

namespace happo {
namespace {

Node& AddPickerScreen(BaseFrame& frame, std::string name, std::string_view request) {
  Node& screen = frame.AddScreen(std::move(name));
  screen.Label("Request", theme::Body.Centred(), request).Box(theme::Pane).Pad(theme::Gap);
  return screen;
}

}  // namespace

// Members are initialised in the order the class declares them, so the screens must stay declared
// ahead of the list, form and pickers that are built on them.
DeckEditor::DeckEditor(BaseFrame& frame, BookMonsterInfo& monster_info,
                       std::function<void()> on_back)
    : frame_(frame),
      userData_(frame.userData()),
      on_back_(std::move(on_back)),
      DeckListPanel(frame.AddScreen("DeckList")),
      info_screen_(frame.AddScreen("DeckInfo")),
      operator_screen_(AddPickerScreen(frame, "DeckOperator", "オペレーターをSETしてください")),
      monster_screen_(AddPickerScreen(frame, "DeckMonster", "モンスターをSETしてください")),
      list_(DeckListPanel, userData_, [this](int deck) { OpneDeckInfo(deck); }),
      info_(info_screen_, userData_,
            {.DeckOperatorSetOpne = [this] { DeckOperatorSetOpne(); },
             .DeckMonsterSetOpne = [this](int place) { DeckMonsterSetOpne(place); },
             .DeckTacticsSetOpne = [this](int place) { DeckTacticsSetOpne(place); },
             .CloseDeckInfo = [this] { CloseDeckInfo(); }}),
      operators_(operator_screen_, frame, OperatorPicker::Use::Arena,
                 [this](Operator who) { DeckOperatorSet(who); }),
      monsters_(
          monster_screen_, userData_, [this](int slot) { DeckMonsterSet(slot); },
          [&monster_info](int slot) { monster_info.OpneIMInfo(slot); }),
      DeckTacticsPanel(frame.services()),
      discard_(frame.services(), "DiscardEdit", "戻る", theme::Danger) {}

void DeckEditor::OpneDeckList() {
  list_.OpneDeckList();
  frame_.CallScreen(DeckListPanel, "デッキ", on_back_);
}

// The only place that loads a deck for editing and fills in the name field. Coming back from a
// picker goes to ShowDeckInfo instead, which leaves a half-typed name and unsaved members alone.
void DeckEditor::OpneDeckInfo(int Num) {
  CheckingDeckNumber = Num;
  userData_.GetArenaDeckData(Num);
  info_.SetName(userData_.ArenaDeckName);
  ShowDeckInfo();
}

void DeckEditor::ShowDeckInfo() {
  info_.ShowMembers();
  frame_.CallScreen(info_screen_, "デッキ編集", [this] { LeaveDeckInfo(); });
}

// A refused name returns before anything is written, and the form stays as it is. Saving has to
// precede OpneDeckList, which loads the set deck over the edit.
void DeckEditor::CloseDeckInfo() {
  if (!IsArenaName(info_.name())) return RefuseName();
  SaveDeck();
  OpneDeckList();
  frame_.MassagePopUp(Message::DeckSaved);
}

// Builds a deck from the typed name and the working members and compares it with the stored one.
// If they are equal it leaves without asking; otherwise a yes drops the edit through the reload in
// OpneDeckList.
void DeckEditor::LeaveDeckInfo() {
  const ArenaDeck edited{info_.name(), userData_.ArenaDeckOperator, userData_.ArenaDeckMonster,
                         userData_.ArenaDeckTactics};
  if (edited == userData_.StoredDeck(CheckingDeckNumber)) return OpneDeckList();
  discard_.Ask("変更を登録せずに戻りますか？", [this] { OpneDeckList(); });
}

void DeckEditor::SaveDeck() {
  userData_.SetArenaDeckData(CheckingDeckNumber, info_.name());
  userData_.ArenaDeck_SAVE();
}

// Called once IsArenaName has failed. A comma takes precedence, so a name that has one and is also
// too long gets CheckInput.
void DeckEditor::RefuseName() {
  const bool has_comma = info_.name().find(',') != std::string::npos;
  frame_.MassagePopUp(has_comma ? Message::CheckInput : Message::NameTooLong);
}

void DeckEditor::DeckOperatorSetOpne() {
  operators_.Opne(userData_.ArenaDeckOperator);
  frame_.CallScreen(operator_screen_, "オペレーター", [this] { ShowDeckInfo(); });
}

// Does not call SetArenaDeckData as SaveDeck does, so the choice remains an edit of the working
// deck, not yet registered under its number.
void DeckEditor::DeckOperatorSet(Operator who) {
  userData_.ArenaDeckOperator = who;
  userData_.ArenaDeck_SAVE();
  ShowDeckInfo();
}

void DeckEditor::DeckMonsterSetOpne(int Num) {
  // The picker reports only the chosen monster's slot, so the place it is meant for is remembered
  // here for DeckMonsterSet.
  CheckingSetMonsterNumber = Num;
  monsters_.OpneIMMonstarList();
  frame_.CallScreen(monster_screen_, "モンスター", [this] { ShowDeckInfo(); });
}

void DeckEditor::DeckMonsterSet(int Num) {
  userData_.ArenaDeckMonster[CheckingSetMonsterNumber] = Num;
  userData_.ArenaDeck_SAVE();
  ShowDeckInfo();
}

void DeckEditor::DeckTacticsSetOpne(int Num) {
  DeckTacticsPanel.OpneToSet([this, Num](int tactic) { DeckTacticsSet(Num, tactic); },
                             userData_.ArenaDeckTactics[Num]);
}

void DeckEditor::DeckTacticsSet(int place, int Num) {
  // Choosing a tactic registers the whole deck, name included, so the name is checked before the
  // tactic is assigned. After a refusal the place still has its old tactic.
  if (!IsArenaName(info_.name())) {
    DeckTacticsSetOpne(place);  // the list stays open behind the refusal
    return RefuseName();
  }
  userData_.ArenaDeckTactics[place] = Num;
  SaveDeck();
  ShowDeckInfo();
}

}  // namespace happo
