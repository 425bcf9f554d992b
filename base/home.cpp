/*
 * Builds the home screen once, in the constructor, and from then on only changes what is shown on
 * it. Opne brings the screen up and ends in Refresh, which reads the user data and the tutorial
 * again and sets the locks, the mission badge and the bubble by them. The tiles that can be closed
 * test their condition at the tap itself, so their answer does not depend on the last Refresh.
 */
#include "base/home.h"

#include "base/fittings.h"
#include "base/rules/missions.h"
#include "frame/furniture.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

Button& AddCornerButton(Node& room, Align side, std::string name, std::string_view icon,
                        std::string_view text, std::function<void()> on_tap) {
  auto& button = room.Button(std::move(name), text, theme::Secondary, std::move(on_tap));
  return button.SetIcon(icon, 52).Stacked().Size(136, 128).Anchor(side, Align::Start);
}

}  // namespace

// The order of the members matters: goddess_ is built into screen_, and advertisement_ puts its
// button into the goddess's surroundings, so both must come after what they stand in.
Home::Home(BaseFrame& frame, TutorialController& tutorial, GoddessTalk& talk, HomeHooks hooks)
    : frame_(frame),
      tutorial_(tutorial),
      screen_(frame.AddScreen("Home")),
      goddess_(screen_, frame.services(), talk),
      advertisement_(
          frame.services(),
          AddCornerButton(goddess_.surroundings(), Align::End, "Ad", "Icon/video", "ダイア", {}),
          {.MassagePopUp = [&frame](Message message) { frame.MassagePopUp(message); },
           .DiaUI = [&frame] { frame.DiaUI(); }}) {
  AddCornerButton(goddess_.surroundings(), Align::Start, "Surveys", "Icon/log", "調査報告",
                  hooks.surveys);
  auto& dungeon = AddMainButton(screen_, "Dungeon", "ダンジョン", hooks.dungeon).Height(160);
  dungeon.SetIcon("Icon/gate", 104).caption().SetStyle(theme::Primary.text.Sized(52));
  tutorial.PointAt(Highlight::DungeonButton, dungeon);
  AddTiles(hooks);
}

void Home::AddTiles(const HomeHooks& hooks) {
  auto& grid = screen_.Grid("", 3, theme::Gap);
  // The hook is copied into the lambda, because `hooks` refers to the constructor's parameter,
  // which is gone by the time of a tap.
  const auto enter_arena = [this, open = hooks.arena] {
    if (IsArenaOpen()) return open();
    frame_.MassagePopUpToString("ダンジョンの奥で「戦術」を知ると\nアリーナに入れるようになります");
  };
  ArenaLockButton =
      &AddCornerLock(AddMenuTile(grid, "Arena", "Icon/swords", "アリーナ", "ARENA", enter_arena));
  AddTileAfterTutorial(grid, "Summons", "Icon/portal", "召喚", "GACHA", hooks.summons);
  AddTileAfterTutorial(grid, "Shop", "Icon/shop", "ショップ", "SHOP", hooks.shop);
  AddTileAfterTutorial(grid, "Book", "Icon/book", "図鑑", "BOOK", hooks.book);
  auto& missions =
      AddMenuTile(grid, "Missions", "Icon/scroll", "ミッション", "MISSION", hooks.missions);
  O_MissionAtention = &AddAttentionMark(missions);
  auto& records =
      AddTileAfterTutorial(grid, "Records", "Icon/trophy", "記録", "DATA", hooks.records);
  tutorial_.PointAt(Highlight::MissionsTile, missions);
  tutorial_.PointAt(Highlight::RecordsTile, records);
}

Node& Home::AddTileAfterTutorial(Node& grid, std::string name, std::string_view icon,
                                 std::string_view text, std::string_view word,
                                 std::function<void()> open) {
  auto& tile = AddMenuTile(grid, std::move(name), icon, text, word, [this, open] {
    tutorial_.InTutorial() ? frame_.MassagePopUp(Message::ClosedDuringTutorial) : open();
  });
  // Only the lock is remembered. Refresh reaches the tile through the lock's parent, so the lock
  // has to sit directly on its tile.
  tutorial_locks_.push_back(&AddCornerLock(tile));
  return tile;
}

bool Home::IsArenaOpen() const {
  return frame_.userData().UnlockTacticsFlag != TacticsStage::Locked;
}

void Home::Opne() {
  frame_.SetBackdrop("Backdrop/base");
  frame_.CallScreen(screen_, "拠点", nullptr);
  Refresh();
}

// Relies on the pointers that AddTiles fills, so it can run only after the constructor. The
// arena's lock is kept apart from tutorial_locks_ because it follows the tactics flag and not the
// tutorial.
void Home::Refresh() {
  for (Node* lock : tutorial_locks_) {
    lock->Show(tutorial_.InTutorial());
    lock->parent()->Silent(tutorial_.InTutorial());
  }
  ArenaLockButton->Show(!IsArenaOpen());
  O_MissionAtention->Show(AnyRewardWaits(frame_.userData()));
  advertisement_.AdCheck();
  // This sets a flag that the next line goes by. A greeting given before it would still follow the
  // old setting.
  goddess_.ShowBubble(!tutorial_.InTutorial());
  // The welcome plays on an empty stage.
  if (tutorial_.TutorialStep == Lesson::Welcome) screen_.Hide();
}

}  // namespace happo
