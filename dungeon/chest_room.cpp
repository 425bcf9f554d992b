/*
 * Shows the items held in the save data's ChestItem and lets the player take one. The constructor
 * makes the panels once and OpneChestPanel refills them for each chest; a choice hands its slot to
 * ChoiceChestItem, which takes the item, saves and returns to the map.
 */
#include "dungeon/chest_room.h"

#include "dungeon/room_emblem.h"
#include "dungeon/rules/rooms.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {

ChestRoom::ChestRoom(DungeonFrame& frame, TutorialController& tutorial)
    : frame_(frame),
      userData_(frame.services().userData),
      list_(frame.AddScreen(DungeonScreen::Chest, "Chest", "宝箱から1つ選ぶ")
                .ScrollList("Offers", theme::Gap)) {
  list_.Add<RoomEmblem>("", RoomKind::Chest);
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    O_ChestItemPanel.emplace_back(list_, Cat(offer), [this, offer] { ChoiceChestItem(offer); });
    tutorial.PointAt(Highlight::ChestOffers, O_ChestItemPanel.back().node());
  }
}

void ChestRoom::OpneChestPanel() {
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    O_ChestItemPanel[offer].InstantChestItemData(userData_, userData_.ChestItem[offer]);
  }
  // The list is shared by all chests, so it may still be scrolled down from an earlier one.
  list_.ScrollToTop();
  frame_.CallScreen(DungeonScreen::Chest);
}

void ChestRoom::ChoiceChestItem(int offer) {
  // Changes the save data first, so that SaveRun stores the result before the player is back on
  // the map.
  TakeChestItem(userData_, offer);
  frame_.SaveRun();
  frame_.CallScreen(DungeonScreen::Map);
  frame_.MassagePopUp(Message::ItemTaken);
}

}  // namespace happo
