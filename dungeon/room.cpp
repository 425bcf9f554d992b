/*
 * Shows one room button of the map, from the state of the run. SetRoom splits on the step: 0 draws
 * the party's own room, anything else the neighbour that many cells away. ShowOwn also points
 * marker_ at whichever image carries the party's picture, and Step animates that image, so SetRoom
 * comes before Step when the room has changed.
 */
#include "dungeon/room.h"

#include <cmath>
#include <numbers>

#include "dungeon/rules/travel.h"

namespace happo {
namespace {

constexpr std::string_view PartySprite = "RoomIcon/party";
constexpr Color Spent = White.Faded(150 / 255.f);
constexpr Color Pressing = Rgb(0xffb400);
constexpr BoxStyle Rock = theme::Well.Filled(theme::Night.Faded(0.8f));
// Both the constructor and Step use this as the badge's resting place, so that a hop ends exactly
// where it began.
constexpr Vec2 BadgeOffset{14, -14};

// A neighbour's caption uses the name, the party's own room the action. The action stays empty for
// kinds whose entry gives none.
struct RoomWords {
  std::string_view name;
  std::string_view action;  // what a tap does while the party is in it
};

// By RoomKind.
constexpr Slots<RoomWords, Code(RoomKind::Alchemy) + 1> Words{{{{"戦闘", "タップで戦闘"},
                                                                {"キャンプ"},
                                                                {"宝箱", "タップで開ける"},
                                                                {"召喚"},
                                                                {"配合", "タップで配合"},
                                                                {"ボス", "タップでボス戦"},
                                                                {""},
                                                                {"通路"},
                                                                {"イベント"},
                                                                {"神殿", "タップで祈る"},
                                                                {"書庫", "タップで読む"},
                                                                {"錬金", "タップで錬金"}}}};

}  // namespace

// The badge floats, so it takes no room in the column and overlaps the picture's corner. The tap
// handler holds its own copies of the step and the callback and does not refer to this Room.
Room::Room(Node& grid, std::string name, int step, std::function<void(int step)> on_tap)
    : RoomPosition(step),
      button_(grid.Column(std::move(name), theme::Tight).Pad(theme::Tight, theme::Margin)),
      RoomImage(button_.Image("Picture").Grow().Scale(0.9f)),
      caption_(button_.Label("Name", theme::Caption.Centred()).OneLine()),
      badge_(button_.Image("Badge").Float().Anchor(Align::Start, Align::Start).Size(48)) {
  button_.OnTap([step, tap = std::move(on_tap)] { tap(step); });
  badge_.Offset(BadgeOffset);
}

void Room::SetRoom(const RunData& run) {
  if (RoomPosition == 0) {
    ShowOwn(run);
  } else {
    ShowNeighbour(run);
  }
}

// Whichever matters more is large: the room while there is something to do in it, else the party.
void Room::ShowOwn(const RunData& run) {
  const std::string room = sprites::RoomIcon(run.CurrentRoom());
  const bool active = CanActHere(run);
  // The tint marks a room where there is something to do while the party is blocked from moving.
  const bool pressing = active && run.Dungeon_CanMoveFlag == MoveState::Blocked;
  button_.Box(theme::Chosen).Inert(!active);
  RoomImage.SetSprite(active ? room : PartySprite).Tint(pressing ? Pressing : White);
  // Set afresh each time, since the party's picture changes between the small badge and the large
  // image.
  marker_ = active ? &badge_ : &RoomImage;
  badge_.SetSprite(active ? PartySprite : room).Tint(active ? White : Spent);
  caption_.SetText(active ? Words[run.CurrentRoom()].action : "現在地")
      .SetColor(active ? theme::Gold : theme::Ink);
}

// Two hops that land where the marker stands, so nothing is left moving.
void Room::Step() {
  // Over t from 0 to 1 the sine runs through two full half-waves: the height is 0 at t = 0, 0.5
  // and 1, and 16 at 0.25 and 0.75. Each hop thus takes 0.18 seconds.
  constexpr float Lift = 16;
  Image& marker = *marker_;
  const Vec2 rest = marker_ == &badge_ ? BadgeOffset : Vec2{};
  marker.routines().Restart(Tween(0.36f, ease::Linear, [&marker, rest](float t) {
    marker.Offset(rest + Vec2{0, Lift * std::abs(std::sin(t * 2 * std::numbers::pi_v<float>))});
  }));
}

void Room::ShowNeighbour(const RunData& run) {
  const int cell = run.Dungeon_Position + RoomPosition;
  const RoomKind kind = run.Dungeon_Map[cell];
  const bool open = HasPassage(run, RoomPosition);
  // A workshop never counts as spent, so it keeps its full colour even when its cell is done.
  const bool spent = run.IsDone(cell) && !IsWorkshop(kind);
  button_.Box(open ? theme::Pane : Rock).Inert(!open);
  // Fading shows that the party is not free to move, but only a missing passage makes the button
  // inert.
  button_.Opacity(run.Dungeon_CanMoveFlag == MoveState::Free ? 1 : 0.7f);
  RoomImage.SetSprite(sprites::RoomIcon(kind)).Tint(spent || !open ? Spent : White);
  caption_.SetText(Words[kind].name).SetColor(spent || !open ? theme::Dim : theme::Ink);
  caption_.Show(kind != RoomKind::Wall);

  // The lock wins over the check mark: a room that is both done and closed off shows the lock. A
  // wall never gets a lock.
  const bool barred = !open && kind != RoomKind::Wall;
  badge_.SetSprite(barred ? "Icon/lock" : "Icon/check").Tint(theme::Dim).Scale(0.7f);
  badge_.Show(barred || spent);
}

}  // namespace happo
