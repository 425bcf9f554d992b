// A summon unlocks one monster kind that is still locked, the common ones more often.
#pragma once

#include <optional>

#include "base/rules/purchases.h"

namespace happo {

class DB;
class Random;
struct ProgressData;

// The kinds that one summon draws from: one family's, or with none all of them.
struct SummonPool {
  std::optional<MonsterFamily> family;

  int Price() const { return family ? 500 : 200; }
  bool Contains(int kind) const;
  int Size() const;
  int CountLocked(const ProgressData& progress) const;
};

struct Summoned {
  Sale sale;
  int kind = EmptyMarker;
};

Summoned Summon(UserData& userData, SummonPool pool, DB& db, Random& random);

}  // namespace happo
