// What Dia buys. Each purchase saves the goods and the balance in one commit, or changes nothing.
#pragma once

#include "catalogue/items.h"

namespace happo {

class UserData;

namespace price {

inline constexpr int Operator = 5000;
inline constexpr int Item = 2000;
inline constexpr int KeepSlot = 5000;
inline constexpr int KeepMonster = 20000;
inline constexpr int Tactic = 15000;
inline constexpr int ArenaExpansion = 73000;

}  // namespace price

// SoldOut: the player has all there is of it already.
enum class Sale { Bought, SoldOut, TooDear };

enum class ArenaExpansion { Decks, Icons };
inline constexpr int ArenaExpansionCount = 2;

// Takes `cost` from the balance. Unless it answers Bought, nothing has changed.
Sale Pay(UserData& userData, int cost, bool sold_out);

// MEGAMI joins through the goddess's talk, and is never sold.
constexpr bool IsForSale(Operator who) { return who != Operator::Megami; }
Sale UnlockOperator(UserData& userData, Operator who);
Sale UnlockItem(UserData& userData, Item item);
Sale UnlockTactics(UserData& userData, int TacticsID);
Sale AddKeepSlot(UserData& userData);
Sale AddKeepMonster(UserData& userData);
Sale BuyArenaShopContents(UserData& userData, ArenaExpansion expansion);

bool HasEveryKeepSlot(const UserData& userData);
bool HasEveryKeepMonster(const UserData& userData);
bool Owns(const UserData& userData, ArenaExpansion expansion);

}  // namespace happo
