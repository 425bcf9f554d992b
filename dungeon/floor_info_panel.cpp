/*
 * Shows the facts of the current floor in a pop-up that is built once and refilled at each
 * opening. OpneFloorInfo reads floor and element from the user data and types the texts out;
 * OpneOnArrival does the same and adds the notes on what the stairs did. The user data must
 * therefore already stand on the new floor when either is called.
 */
#include "dungeon/floor_info_panel.h"

#include "battle/rules/crystals.h"
#include "catalogue/sprites.h"
#include "frame/novel.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// In DB::FloorInfo.
constexpr int HealedNote = 5, StaminaNote = 6;

void AddOperator(Node& window, Operator who) {
  auto& row = window.Row("Operator", theme::Gap).Box(theme::Well).Pad(theme::Gap);
  row.Image("Picture", sprites::OperatorIcon(who)).Size(120);
  auto& texts = row.Column("", theme::Tight).Grow().Justify(Align::Centre);
  texts.Label("Name", theme::Body, OperatorLabel(who));
  texts.Label("Abilities", theme::Caption, DB::OperatorDungeonInfo[who]);
}

}  // namespace

FloorInfoPanel::FloorInfoPanel(const Services& services)
    : userData_(services.userData),
      se_(services.se),
      O_FloorInfoPanel(services, "FloorInfo"),
      typing_(services.pop_ups.scheduler()) {
  Node& window = O_FloorInfoPanel.window();
  auto& heading = window.Row("", theme::Margin).Justify(Align::Centre);
  O_FloorInfoPanel_Element = &heading.Image("Element").Size(124);
  floor_ = &heading.Label("Floor", theme::Display.Sized(104)).OneLine();
  element_note_ = &window.Label("ElementNote", theme::Body.Centred());
  deep_note_ = &window.Label("DeepNote", theme::Body.Centred().In(theme::Gold));
  arrival_notes_ = &window.Label("ArrivalNotes", theme::Body.Centred().In(theme::Health)).Hide();
  // The operator is read once, when the panel is built, and the later openings do not refresh this
  // row.
  AddOperator(window, userData_.UseOperatorNumber);
  O_FloorInfoPanel.AddCloseButton();
}

void FloorInfoPanel::OpneFloorInfo() {
  O_FloorInfoPanel.Opne();
  O_FloorInfoPanel_Element->SetSprite(sprites::ElementIcon(userData_.FloorElement));
  // The note is hidden on floors above the first crystal floor and shown from that floor on. Its
  // text is typed below in either case.
  deep_note_->Show(userData_.Dungeon_Floor >= FirstCrystalFloor);

  se_.CallResultMessageSound();
  // Restart ends any typing left over from an earlier opening. The two Start calls then let the
  // other texts run beside this one, where a further Restart would cut it off.
  typing_.Restart(Novel(Cat(userData_.Dungeon_Floor, 'F'), *floor_));
  // The element's own value is the index of its note, so the order of the elements and of this
  // table must agree.
  typing_.Start(Novel(Cat(DB::FloorInfo[userData_.FloorElement]), *element_note_));
  typing_.Start(Novel(Cat(DB::FloorInfo[DB::DeepFloorInfo]), *deep_note_));
}

void FloorInfoPanel::OpneOnArrival() {
  OpneFloorInfo();
  // The label's own routines do the typing, so the Restart on typing_ at a later opening does not
  // touch these notes, and this Restart leaves the three texts just begun alone.
  arrival_notes_->Show().routines().Restart(
      Novel(Cat(DB::FloorInfo[HealedNote], '\n', DB::FloorInfo[StaminaNote]), *arrival_notes_));
}

}  // namespace happo
