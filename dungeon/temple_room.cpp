/*
 * Runs a visit as two views on one screen: the offers and, for a rune, the roster of monsters.
 * OpneEXTRAItemPanel has to open the visit, since it fills the panels and resets which view is
 * shown. A tap on an offer reaches UseEXTRAItem, which either finishes with the elixir or
 * remembers a stat for RankUpMonster; both endings go through Leave.
 */
#include "dungeon/temple_room.h"

#include "dungeon/room_emblem.h"
#include "dungeon/rules/supplies.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {

TempleRoom::TempleRoom(DungeonFrame& frame, const MonsterGrid::OnIcon& on_info)
    : frame_(frame),
      userData_(frame.services().userData),
      screen_(frame.AddScreen(DungeonScreen::Temple, "Temple")),
      T_EXTRAItemText(AddHeading(screen_, "").SetStyle(theme::Body)),
      O_EXTRAItems(screen_.ScrollList("Offers", theme::Gap)),
      O_RankUpMonsterList(
          screen_, "Monsters", RosterSlots, [this](int slot) { RankUpMonster(slot); }, on_info) {
  frame.SetBack(DungeonScreen::Temple, [this] { Back(); });
  O_EXTRAItems.Add<RoomEmblem>("", RoomKind::Temple);
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    O_ChestEXTRAItemPanel.emplace_back(O_EXTRAItems, Cat(offer),
                                       [this, offer] { UseEXTRAItem(offer); });
  }
}

void TempleRoom::OpneEXTRAItemPanel() {
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    O_ChestEXTRAItemPanel[offer].InstantEXTRAItemData(userData_.ChestEXTRAItem[offer]);
  }
  T_EXTRAItemText.SetText("神殿は貴方に呼び掛けている\n[3つの道具から好きなものを1つ、選んでよい]");
  O_RankUpMonsterList.list().Hide();
  O_EXTRAItems.Show().ScrollToTop();
  frame_.CallScreen(DungeonScreen::Temple);
}

void TempleRoom::Back() {
  // Whichever list is shown tells the view. From the roster, going back only reopens the offers,
  // as nothing has been used yet.
  if (O_EXTRAItems.shown()) {
    frame_.BackButton();
  } else {
    OpneEXTRAItemPanel();
  }
}

void TempleRoom::UseEXTRAItem(int offer) {
  const EXTRAItem item = userData_.ChestEXTRAItem[offer];
  if (item == EXTRAItem::Elixir) {
    DrinkElixir(userData_);
    return Leave(Message::ElixirUsed);
  }
  // Kept in a field because the monster is chosen by a later tap.
  Now_OpneEXTRAItemRankUp = StatOf(item);
  T_EXTRAItemText.SetText(
      Cat(StatKeyword(Now_OpneEXTRAItemRankUp), "のRANKを上げるモンスターを\n選択してください"));
  O_EXTRAItems.Hide();
  O_RankUpMonsterList.ShowRoster(userData_, MonsterGrid::HPBars::Hidden);
  O_RankUpMonsterList.list().Show().ScrollToTop();
}

void TempleRoom::RankUpMonster(int slot) {
  // A refusal leaves the roster open with nothing saved, so another monster can be picked.
  if (!CarveRune(userData_, slot, Now_OpneEXTRAItemRankUp)) {
    return frame_.MassagePopUp(Message::RankAtMaximum);
  }
  frame_.services().se.CallEffectSound(SE::HealSound);
  Leave(Message::RankRaised);
}

void TempleRoom::Leave(Message message) {
  // The run is saved before the map appears, so the effect is already recorded when play goes on.
  frame_.SaveRun();
  frame_.CallScreen(DungeonScreen::Map);
  frame_.MassagePopUp(message);
}

}  // namespace happo
