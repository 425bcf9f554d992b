// What the arena service spends on fighting a rate run's five battles, which it does for every run.
#include <benchmark/benchmark.h>

#include "arena/rules/arena_battle.h"
#include "arena/rules/deck_rules.h"
#include "catalogue/db.h"
#include "platform/rules/random.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

// A deck as long breeding leaves it: any kind, its slots full of skills, drawn DNA in every place.
ClassMatchUserData BredDeck(DB& db, Random& random) {
  ClassMatchUserData deck{.Rate = random.Range(800, 2000)};
  for (ClassMatchUserData::Fighter& fighter : deck.m) {
    Monster monster = NewMonster(MonsterIDs[random.Range(0, MonsterCount)], ArenaLevel);
    while (monster.SkillCount < SkillRoom(monster.ID))
      monster.SKILL[monster.SkillCount++] = SkillIDs[random.Range(0, MonsterCount)];
    for (int place = 0; place < ActiveDNAPlaces; ++place)
      monster.DNA[place] = db.DNALottery(random);
    fighter = {.ID = monster.ID,
               .Tactics = random.Range(0, TacticsCount),
               .SkillCount = monster.SkillCount,
               .Skill = monster.SKILL,
               .stats = ArenaStats(monster)};
  }
  return deck;
}

void RateRunOnTheService(benchmark::State& run) {
  DB db;
  Random random(1);
  std::vector<ClassMatchUserData> decks(600);
  for (ClassMatchUserData& deck : decks) deck = BredDeck(db, random);

  double battles = 0;
  for (std::size_t next = 0; auto _ : run) {
    const ClassMatchUserData& own = decks[next++ % decks.size()];
    for (int battle = 0; battle < ArenaBattleCount; ++battle) {
      const ClassMatchUserData& opponent = decks[next++ % decks.size()];
      const auto seed = static_cast<std::uint32_t>(next * 2654435761u);
      benchmark::DoNotOptimize(
          FightArenaBattle(LineupOf(own, opponent, Element{battle % ElementCount}, seed)));
      ++battles;
    }
  }
  run.counters["battles"] = {battles, benchmark::Counter::kIsRate};
}
BENCHMARK(RateRunOnTheService)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
