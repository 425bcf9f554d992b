/*
 * Computes stats from tables and the monster passed in, and keeps no state. DNATotals and Ranks
 * prepare the inputs, and ComputeStats joins them for each stat. RosterStats adds the effects of a
 * run, while enemies and arena monsters go through PlainStats, which leaves those out.
 */
#include "savedata/stat_formulas.h"

#include <algorithm>
#include <cstdint>

#include "catalogue/ids.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

constexpr float MateriaFactor = 1.1f;
constexpr float OperatorFactor = 1.2f;
constexpr int PointsPerStat = 10;  // HP alone takes its points whole

// Level 10, rank 5, 20 percent and factor 1 give 1.2 * 100 = 120 for HP, and 120 / 10 + 1 = 13 for
// another stat. The product is made in 64 bits so that a high level does not overflow an int.
float BaseValue(Stat stat, int level, int rank, int dna_percent, float factor) {
  const float multiplier = static_cast<float>(dna_percent) / 100 + 1;
  const float points = factor * (multiplier * static_cast<float>(std::int64_t{2} * level * rank));
  return stat == Stat::HP ? points : points / PointsPerStat + 1;
}

bool Strengthens(Operator who, Stat stat) {
  switch (stat) {
    case Stat::POW:
      return who == Operator::Priest;
    case Stat::SPD:
      return who == Operator::Scout;
    default:
      return who == Operator::Leader;
  }
}

StatValues ComputeStats(const Monster& monster, const StatValues& dna, float factor, Operator who) {
  const StatValues ranks = Ranks(monster);
  StatValues stats;
  for (Stat stat : Stats) {
    // Integer division drops the remainder: a bonus of 25 adds 25 to HP but 2 to ATK.
    const int bonus = monster.BONUS[stat] / (stat == Stat::HP ? 1 : PointsPerStat);
    float value = BaseValue(stat, monster.LEVEL, ranks[stat], dna[stat], factor);
    value += static_cast<float>(bonus);
    // The operator's factor comes last and so enlarges the bonus too: (13 + 2) * 1.2 = 18. The
    // materia's factor does not touch the bonus.
    if (Strengthens(who, stat)) value *= OperatorFactor;
    // MendRun takes a stat below 1 as damage and computes it anew, so no result may fall under 1.
    stats[stat] = std::max(RoundToInt(value), 1);
  }
  return stats;
}

StatValues PlainStats(int kind, int level, const StatValues& dna) {
  return ComputeStats({.ID = kind, .LEVEL = level}, dna, 1, Operator::None);
}

}  // namespace

StatValues DNATotals(const DNAList& dna) {
  StatValues totals{};
  // Places past the active ones add nothing. Percentages are summed, not compounded: 10 and 10
  // make 20.
  for (int place = 0; place < ActiveDNAPlaces; ++place) {
    for (Stat stat : Stats) totals[stat] += DB::DNAPercent(dna[place], stat);
  }
  return totals;
}

StatValues Ranks(const Monster& monster) {
  StatValues ranks;
  for (Stat stat : Stats) {
    const int of_kind = DB::MonsterStatusRank[Code(stat)][monster.ID];
    ranks[stat] = std::min(of_kind + monster.AddRank[stat], MaxRank);
  }
  return ranks;
}

StatValues RosterStats(const Monster& monster, const ItemCounts& items, Operator who) {
  // Holding one is enough; more of them do not raise the factor.
  const bool has_materia = items[MateriaOf(DB::MonsterElement[monster.ID])] > 0;
  return ComputeStats(monster, DNATotals(monster.DNA), has_materia ? MateriaFactor : 1, who);
}

StatValues EnemyStats(const Monster& monster) {
  return PlainStats(monster.ID, monster.LEVEL, DNATotals(monster.DNA));
}

StatValues ArenaStats(const Monster& monster) {
  return ArenaStatsWith(monster.ID, DNATotals(monster.DNA));
}

StatValues ArenaStatsWith(int kind, const StatValues& dna_totals) {
  return PlainStats(kind, ArenaLevel, dna_totals);
}

StatValues ArenaStatCaps(int kind) {
  StatValues dna{};
  for (Stat stat : Stats) {
    // Each stat picks its own best trait, so one build need not reach all these caps together. A
    // stat that no trait raises stays at 0 percent.
    int best = 0;
    for (int trait = 0; trait < DNACount; ++trait)
      best = std::max(best, DB::DNAPercent(trait, stat));
    dna[stat] = best * ActiveDNAPlaces;
  }
  return ArenaStatsWith(kind, dna);
}

}  // namespace happo
