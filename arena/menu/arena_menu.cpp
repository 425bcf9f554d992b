/*
 * Lays out the arena's home screen and fills it from the player's state. The constructor creates
 * the widgets and ties the buttons to the hooks, while the content that changes waits for
 * ProfileUISet, which has to be called before the screen is shown and again after a change of
 * icon, rating or deck.
 */
#include "arena/menu/arena_menu.h"

#include "arena/band_look.h"
#include "arena/repeat_guard.h"
#include "catalogue/sprites.h"
#include "frame/furniture.h"

namespace happo {

ArenaMenu::ArenaMenu(Node& screen, PlayerState& state, RepeatGuard& guard, ArenaMenuHooks hooks)
    : state_(state) {
  userRankIcon = &screen.Stack().Grow().Pad(120, theme::Gap).Image("Emblem");
  AddProfile(screen);
  AddDeck(screen);
  screen.Button("RateBattle", "RATE BATTLE", theme::Primary, hooks.OpneRateBattleCheck)
      .SetIcon("Icon/swords", 72)
      .Height(144);

  auto& tiles = screen.Row("", theme::Gap).Height(160);
  AddTile(tiles, "Decks", "Icon/deck", "デッキ", hooks.OpneDeckList).Grow();
  // The ranking tile is the only one handed to the guard; Ranking likewise refuses to open while
  // its connection's guard is up.
  guard.Fade(
      AddTile(tiles, "Ranking", "Icon/ranking", "ランキング", hooks.OpneArenaRatingRanking).Grow());
  AddTile(tiles, "Icons", "Icon/person", "アイコン", hooks.OpenIconList).Grow();
}

void ArenaMenu::AddProfile(Node& screen) {
  auto& profile = screen.Column("Profile", theme::Gap).Box(theme::Pane).Pad(theme::Margin);
  auto& row = profile.Row("", theme::Margin);
  userArenaIcon = &row.Image("Icon").Size(136);
  auto& texts = row.Column().Grow().Justify(Align::Centre);
  LogInNickName = &texts.Label("Name", theme::Title).OneLine();
  userRateText = &texts.Label("Rate", theme::Title.Sized(52).In(theme::Gold)).OneLine();
  userRateSlider.emplace(profile);
}

void ArenaMenu::AddDeck(Node& screen) {
  auto& pane = screen.Column("SetDeck", theme::Gap).Box(theme::Pane).Pad(theme::Margin);
  deck_name_ = &AddFigure(pane, "Name", "使用デッキ");
  deck_.emplace(pane);
}

// An empty NickName falls back to the saved one, so a caller without a fresh name can still
// refresh the screen.
void ArenaMenu::ProfileUISet(std::string_view NickName) {
  LogInNickName->SetPlainText(NickName.empty() ? state_.ArenaNickName : NickName);
  userRateText->SetText(Cat("RATE : ", state_.ArenaRating));
  userRankIcon->SetSprite(LookOfRating(state_.ArenaRating).emblem);
  userRateSlider->Show(static_cast<float>(state_.ArenaRating));
  userArenaIcon->SetSprite(sprites::ArenaIcon(state_.ArenaIcon));

  // Must come before the two lines below, which read the working deck. Without it they would show
  // whichever deck was loaded last, such as one just viewed in the editor.
  state_.GetArenaDeckData(state_.ArenaSetDeck);
  deck_name_->SetPlainText(state_.ArenaDeckName);
  deck_->ShowWorkingDeck(state_);
}

}  // namespace happo
