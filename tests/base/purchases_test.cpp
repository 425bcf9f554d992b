/*
 * Puts the shop's wares through the same two checks, refusal when one Dia short and a saved
 * purchase up to the stock limit, then covers two special cases. A row of Wares supplies the
 * price, the stock and the functions to buy and to count, so a new ware needs only a new row.
 */
#include "base/rules/purchases.h"

#include "tests/base/saved_game.h"

namespace happo {
namespace {

// stock is how often the ware can be bought. owned takes a PlayerState, so it can read both the
// live data and a restarted copy.
struct Goods {
  const char* name;
  int cost, stock;
  Sale (*buy)(UserData&);
  int (*owned)(const PlayerState&);
};

// Prices and indices are written as plain numbers, so a changed constant in the rules shows up
// here. The lambdas state int where needed because a lambda converts only to a function pointer
// with its own return type.
const Goods Wares[] = {
    {"Operator", 5000, 1, [](UserData& u) { return UnlockOperator(u, Operator::Scout); },
     [](const PlayerState& s) -> int { return s.Unlock_Operator[2]; }},
    {"Item", 2000, 1, [](UserData& u) { return UnlockItem(u, Item::LuckySymbol); },
     [](const PlayerState& s) -> int { return s.Unlock_Item[32]; }},
    {"Tactic", 15000, 1, [](UserData& u) { return UnlockTactics(u, 19); },
     [](const PlayerState& s) -> int { return s.UnlockTactincs[19]; }},
    {"Decks", 73000, 1, [](UserData& u) { return BuyArenaShopContents(u, ArenaExpansion::Decks); },
     [](const PlayerState& s) -> int { return s.arenaadddeck1; }},
    {"Icons", 73000, 1, [](UserData& u) { return BuyArenaShopContents(u, ArenaExpansion::Icons); },
     [](const PlayerState& s) -> int { return s.arenaaddicon1; }},
    {"KeepSlot", 5000, 15, AddKeepSlot, [](const PlayerState& s) { return s.IM_Unlock; }},
    {"KeepMonster", 20000, 2, AddKeepMonster,
     [](const PlayerState& s) { return s.IM_CanCountUnlock; }},
};

class Purchase : public SavedGame, public testing::WithParamInterface<Goods> {};

TEST_P(Purchase, IsRefusedForOneDiaTooFew) {
  const Goods& goods = GetParam();
  userData.UserDia = goods.cost - 1;
  EXPECT_EQ(goods.buy(userData), Sale::TooDear);
  EXPECT_EQ(userData.UserDia, goods.cost - 1);
  EXPECT_EQ(goods.owned(userData), 0);
}

TEST_P(Purchase, IsSavedWithItsPriceAndChargesNothingOnceSoldOut) {
  const Goods& goods = GetParam();
  // Money for one purchase too many makes sure the last refusal is for stock. KeepSlot gets 16 *
  // 5000 = 80000, spends 75000 and must keep 5000.
  userData.UserDia = goods.cost * (goods.stock + 1);
  for (int i = 0; i < goods.stock; ++i) ASSERT_EQ(goods.buy(userData), Sale::Bought);
  EXPECT_EQ(goods.buy(userData), Sale::SoldOut);

  const PlayerState saved = Restarted();
  EXPECT_EQ(saved.UserDia, goods.cost);
  EXPECT_EQ(goods.owned(saved), goods.stock);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shop, Purchase, testing::ValuesIn(Wares),
                         [](const auto& row) { return row.param.name; });

using NotForSale = SavedGame;

// She is refused as sold out even with the full price at hand.
TEST_F(NotForSale, TheGoddessJoinsOnlyThroughHerTalk) {
  userData.UserDia = price::Operator;
  EXPECT_EQ(UnlockOperator(userData, Operator::Megami), Sale::SoldOut);
  EXPECT_EQ(userData.UserDia, price::Operator);
  EXPECT_FALSE(Restarted().Unlock_Operator[Operator::Megami]);
}

using KeepSlot = SavedGame;

TEST_F(KeepSlot, IsSavedWithItsDnaPlacesEmpty) {
  userData.UserDia = price::KeepSlot;
  ASSERT_EQ(AddKeepSlot(userData), Sale::Bought);
  // The first slot bought is number 1.
  const Monster kept = Restarted().KeptMonster(1);
  for (int dna : kept.DNA) EXPECT_EQ(dna, EmptyMarker);
}

}  // namespace
}  // namespace happo
