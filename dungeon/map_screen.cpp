/*
 * Draws the part of the floor around the party as a fixed grid of three by three rooms. The
 * buttons stand for steps from the party's position, not for places on the floor, so after a move
 * the same nine are redrawn from the player state by InstantMap. AtentionUI refreshes the
 * warnings, and ShowStep adds the sliding that makes the redrawn rooms look like a move.
 */
#include "dungeon/map_screen.h"

#include "battle/rules/crystals.h"
#include "frame/furniture.h"
#include "frame/tutorial_controller.h"
#include "platform/rules/numbers.h"
#include "platform/shaped.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int FewFreePlaces = 5;

constexpr int Across = 3;
constexpr std::array Bearings{"NW", "N", "NE", "W", "Here", "E", "SW", "S", "SE"};
// The middle of the nine, counted row by row from the top left. Its neighbours in the grid follow
// from it: one more is the room to the east.
constexpr int OwnRoom = 4;

// On a tall screen a room grows to nearly half again as tall as wide, which leaves its picture more
// room and the screen little bare above and below the rooms.
constexpr float RoomsTallness = 1.4f;

Label& AddWarning(Node& row, std::string name, Color color) {
  auto& warning = row.Label(std::move(name), theme::Small.Centred()).OneLine().Pad(20, 0);
  return warning.Box(Flat(Mix(theme::Night, color, 0.25f), theme::Corner).Rimmed(color, 2));
}

}  // namespace

MapScreen::MapScreen(DungeonFrame& frame, TutorialController& tutorial, const Taps& taps)
    : frame_(frame), state_(frame.services().userData) {
  Node& screen = frame.AddScreen(DungeonScreen::Map, "Map");
  AddRooms(screen, taps);
  AddWarnings(screen);
  AddMenu(screen, tutorial, taps);
  // The tutorial is given the nodes themselves, so this has to wait until AddRooms has built them.
  tutorial.PointAt(Highlight::Map, *grid_);
  tutorial.PointAt(Highlight::CurrentRoom, rooms_[OwnRoom].node());
  tutorial.PointAt(Highlight::RightRoom, rooms_[OwnRoom + 1].node());
}

void MapScreen::AddRooms(Node& screen, const Taps& taps) {
  grid_ = &screen.Add<Shaped>("", 1, RoomsTallness).Grow().Grid("Rooms", Across, theme::Gap).Grow();
  for (int i = 0; i < Across * Across; ++i) {
    // Positions run row by row with MapSide rooms to a row, so a row down adds MapSide. Index 0
    // gives -MapSide - 1 (north-west), 4 gives 0 (the party's own room), 5 gives 1 (east) and 7
    // gives MapSide (south).
    const int step = (i / Across - 1) * MapSide + i % Across - 1;
    rooms_.emplace_back(*grid_, Bearings[i], step, taps.room);
  }
}

// The row keeps its height when empty, so that the rooms never move under a finger.
void MapScreen::AddWarnings(Node& screen) {
  auto& row = screen.Row("Warnings", theme::Gap).Height(44).Justify(Align::Centre);
  stamina_warning_ = &AddWarning(row, "Stamina", StaminaWarning);
  T_AtentionText = &AddWarning(row, "Roster", theme::Gold);
}

void MapScreen::AddMenu(Node& screen, TutorialController& tutorial, const Taps& taps) {
  auto& UnderUI = screen.Row("Menu", theme::Gap);
  for (Node* belongings :
       {&AddTile(UnderUI, "Monsters", "Icon/monster", "モンスター", taps.monsters),
        &AddTile(UnderUI, "Items", "Icon/backpack", "アイテム", taps.items)}) {
    tutorial.PointAt(Highlight::MonstersAndItems, belongings->Grow());
  }
  O_CrystalButton = &AddTile(UnderUI, "Crystals", "Icon/crystal", "結晶", taps.crystals).Grow();
  AddTile(UnderUI, "GiveUp", "Icon/flag", "あきらめる", taps.give_up).Grow();
}

// The crystal tile comes and goes with the floor, so this has to run again after the party climbs.
void MapScreen::InstantMap() {
  frame_.SetBackdrop(Cat("Backdrop/floor", Code(state_.FloorElement)));
  for (Room& room : rooms_) room.SetRoom(state_);
  O_CrystalButton->Show(state_.Dungeon_Floor >= FirstCrystalFloor);
}

void MapScreen::AtentionUI() {
  // With room for 20 monsters and 15 held, 5 are free and the warning shows; with 14 held, 6 are
  // free and it does not.
  const int free = state_.UM_MaxCount - state_.UM_Count;
  T_AtentionText->SetText(Cat("所持可能モンスターはあと", free, "体です"))
      .Show(free <= FewFreePlaces);
  stamina_warning_
      ->SetText(state_.Dungeon_Stamina > 0 ? "STAMINA 残りわずか" : "進むとHPが減ります")
      .Show(StaminaIsLow(state_));
}

void MapScreen::ShowStep(int step) {
  constexpr float Reach = 48;
  // Splits the step back into rows and columns, and needs rounding, not plain division, for the
  // diagonals. If a row had 10 rooms, the step south-west would be 9: 9 / 10 rounds to 1 down, and
  // 9 - 10 gives -1, one to the left.
  const int down = RoundToInt(static_cast<double>(step) / MapSide);
  const int right = step - down * MapSide;
  // The grid jumps towards the side the party went to and then glides back to its resting place.
  // Restart replaces a glide still running when steps follow quickly.
  grid_->Offset({right * Reach, -down * Reach}).routines().Restart(MoveTo(*grid_, {}, 0.18f));
  rooms_[OwnRoom].Step();
}

}  // namespace happo
