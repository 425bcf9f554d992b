/*
 * Takes each of the three supplies through the same path: a check that one is held, a question if
 * the setting asks for it, then the use itself and a shared ending that saves. The checks pass the
 * use along as a callback, which runs at once or after the player confirms.
 */
#include "dungeon/item_use.h"

#include "catalogue/sprites.h"
#include "dungeon/rules/supplies.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "monsters/monster_menu.h"
#include "savedata/user_data.h"

namespace happo {
ItemUse::ItemUse(DungeonFrame& frame, MonsterMenu& monsters)
    : frame_(frame),
      userData_(frame.services().userData),
      monsters_(monsters),
      question_(frame.services(), "UseItem", "使う"),
      picture_(question_.subject().Image("Picture").Size(160)) {
  question_.text().SetStyle(theme::Body.Sized(28).Centred());  // keeps each question on one line
}

void ItemUse::StaminaHealCheck() {
  // EmptyMarker stands for no target, since meat serves the whole party; the question then has no
  // line naming a monster.
  Check(Item::Meat, Message::NoMeat, "コンガリニクを使用してSTAMINAを最大まで回復しますか？",
        EmptyMarker, [this] { StaminaHealStart(); });
}

void ItemUse::HealingCheck() {
  // The slot is taken now and travels with the callback, so the use goes to the monster that the
  // question named, whatever the detail view shows by then.
  const int slot = monsters_.Checking_MonsterNumber();
  Check(Item::Potion, Message::NoPotion, "ポーションを使用してHPを最大まで回復しますか？", slot,
        [this, slot] { HealingStart(slot); });
}

void ItemUse::LevelUpCheck() {
  const int slot = monsters_.Checking_MonsterNumber();
  Check(Item::LevelSeed, Message::NoLevelSeed, "レベルノタネを使用してLEVEL上げますか？", slot,
        [this, slot] { LevelUpStart(slot); });
}

// An item that is not held is not barred, so the tap still gets through to the message that it is
// lacking. Without the question, the item is used at once and nothing needs barring.
bool ItemUse::IsBarred(Item item) const {
  return userData_.Holds(item) && AsksFirst() && frame_.Checking_EnemyFlag;
}

// The flag counts the other way round from what one may expect: 0 means that the question is
// asked.
bool ItemUse::AsksFirst() const { return frame_.services().setting.ItemUseCheckFlag == 0; }

void ItemUse::Check(Item item, Message lacking, std::string_view question, int slot,
                    std::function<void()> use) {
  if (!userData_.Holds(item)) return frame_.MassagePopUp(lacking);
  if (!AsksFirst()) return use();

  std::string text = Cat(question, "\n所持 : ", userData_.UserItem[item]);
  if (slot != EmptyMarker) text += Cat("\n対象 : ", DB::MonsterName[userData_.UM_ID[slot]]);
  picture_.SetSprite(sprites::ItemIcon(item));
  question_.Ask(text, std::move(use));
}

// The use can still fail after the check, because the question may stand open in between. It then
// ends with the same message as the check, and nothing is saved.
void ItemUse::StaminaHealStart() {
  if (!EatMeat(userData_)) return frame_.MassagePopUp(Message::NoMeat);
  Finish(Message::StaminaRestored);
}

void ItemUse::HealingStart(int slot) {
  if (!DrinkPotion(userData_, slot)) return frame_.MassagePopUp(Message::NoPotion);
  ShowMonster(slot);
  Finish(Message::FullyHealed);
}

void ItemUse::LevelUpStart(int slot) {
  if (!EatLevelSeed(userData_, slot)) return frame_.MassagePopUp(Message::NoLevelSeed);
  ShowMonster(slot);
  Finish(Message::LevelRaised);
}

// Opens the details again and refreshes the roster, so that both show the values after the use.
void ItemUse::ShowMonster(int slot) {
  monsters_.OpneInfo(slot);
  monsters_.RefreshRoster();
}

void ItemUse::Finish(Message message) {
  frame_.services().se.CallEffectSound(SE::HealSound);
  frame_.SaveRun();
  frame_.MassagePopUp(message);
}

}  // namespace happo
