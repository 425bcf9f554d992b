/*
 * Sells a draw from the kinds still locked in a pool. Summon pays first, then weights the lottery
 * and stores the kind it unlocks.
 */
#include "base/rules/summons.h"

#include <algorithm>

#include "savedata/user_data.h"

namespace happo {
namespace {

int CountKinds(auto counts) {
  return static_cast<int>(std::ranges::count_if(DB::MonsterRarity.keys(), counts));
}

}  // namespace

bool SummonPool::Contains(int kind) const { return !family || DB::MonsterFamily[kind] == *family; }

int SummonPool::Size() const {
  return CountKinds([this](int kind) { return Contains(kind); });
}

int SummonPool::CountLocked(const ProgressData& progress) const {
  return CountKinds([&](int kind) { return Contains(kind) && !progress.Unlock_Monster[kind]; });
}

Summoned Summon(UserData& userData, SummonPool pool, DB& db, Random& random) {
  // A pool with nothing locked is sold out, so a paid draw has at least one kind to find.
  const Sale sale = Pay(userData, pool.Price(), pool.CountLocked(userData) == 0);
  if (sale != Sale::Bought) return {sale};

  db.Dic_MonsterRare();
  // Kinds already unlocked or outside the pool get weight 0, which leaves the draw to the locked
  // ones.
  for (int kind : db.MonsterRare.keys()) {
    if (userData.Unlock_Monster[kind] || !pool.Contains(kind)) db.MonsterRare[kind] = 0;
  }
  const int kind = db.MonsterLottery(random);
  userData.Unlock_Monster[kind] = true;
  userData.UnLock_Monster_SAVE();
  return {sale, kind};
}

}  // namespace happo
