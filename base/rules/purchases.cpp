/*
 * Sells things for Dia. Every sale goes through Pay, which decides the answer and takes the cost;
 * the goods change only after it says Bought. Unlock does this for goods held as one flag, while
 * the two keep purchases raise a counter instead.
 */
#include "base/rules/purchases.h"

#include "savedata/user_data.h"

namespace happo {
namespace {

// `unlocked` must refer to a field inside userData, and `save` must be the method that stores that
// same field.
Sale Unlock(UserData& userData, bool& unlocked, int cost, void (UserData::*save)()) {
  const Sale sale = Pay(userData, cost, unlocked);
  if (sale != Sale::Bought) return sale;
  unlocked = true;
  (userData.*save)();
  return sale;
}

// The deduced type lets one function serve both the purchase, which writes the flag, and Owns,
// which has a const UserData.
auto& FlagOf(auto& userData, ArenaExpansion expansion) {
  return expansion == ArenaExpansion::Decks ? userData.arenaadddeck1 : userData.arenaaddicon1;
}

}  // namespace

Sale Pay(UserData& userData, int cost, bool sold_out) {
  // Asked before the price, so an owner without enough Dia hears SoldOut and not TooDear. A
  // balance equal to the cost is enough and leaves 0.
  if (sold_out) return Sale::SoldOut;
  if (userData.UserDia < cost) return Sale::TooDear;
  userData.UserDia -= cost;
  userData.DiaSave();
  return Sale::Bought;
}

Sale UnlockOperator(UserData& userData, Operator who) {
  if (!IsForSale(who)) return Sale::SoldOut;
  return Unlock(userData, userData.Unlock_Operator[who], price::Operator,
                &UserData::UnLock_Operator_SAVE);
}

Sale UnlockItem(UserData& userData, Item item) {
  return Unlock(userData, userData.Unlock_Item[item], price::Item, &UserData::UnLock_Item_SAVE);
}

Sale UnlockTactics(UserData& userData, int TacticsID) {
  return Unlock(userData, userData.UnlockTactincs[TacticsID], price::Tactic,
                &UserData::UnlockTactincs_SAVE);
}

Sale BuyArenaShopContents(UserData& userData, ArenaExpansion expansion) {
  return Unlock(userData, FlagOf(userData, expansion), price::ArenaExpansion,
                &UserData::SpecialContents_SAVE);
}

Sale AddKeepSlot(UserData& userData) {
  const Sale sale = Pay(userData, price::KeepSlot, HasEveryKeepSlot(userData));
  if (sale != Sale::Bought) return sale;
  ++userData.IM_Unlock;
  userData.IM_SAVE();
  return sale;
}

Sale AddKeepMonster(UserData& userData) {
  const Sale sale = Pay(userData, price::KeepMonster, HasEveryKeepMonster(userData));
  if (sale != Sale::Bought) return sale;
  ++userData.IM_CanCountUnlock;
  userData.IM_SAVE();
  return sale;
}

// The counter stops one short of KeptSlots, so the last sale is the one that raises it to
// KeptSlots - 1.
bool HasEveryKeepSlot(const UserData& userData) { return userData.IM_Unlock >= KeptSlots - 1; }

bool HasEveryKeepMonster(const UserData& userData) {
  return userData.IM_CanCountUnlock >= MaxExtraKeeps;
}

bool Owns(const UserData& userData, ArenaExpansion expansion) {
  return FlagOf(userData, expansion);
}

}  // namespace happo
