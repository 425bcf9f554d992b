// What the arena service spends on asking whether any DNA gives a deck its stats, which it does
// for every deck that it is sent.
#include <benchmark/benchmark.h>

#include "arena/rules/deck_rules.h"
#include "catalogue/db.h"
#include "platform/rules/random.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

enum class Sent { Drawn, Bred, OnePointOff, Spliced, EveryCap };

// Drawn DNA in every place; or, as a breeder aiming at a few stats keeps, also runs of one family
// of traits.
Monster BredMonster(Sent sent, DB& db, Random& random, int kind) {
  Monster monster = NewMonster(kind, ArenaLevel);
  const int first = random.Range(0, DNACount), last = random.Range(first, DNACount) + 1;
  for (int place = 0; place < ActiveDNAPlaces; ++place) {
    const bool aimed = sent != Sent::Drawn && random.Range(0, 2);
    monster.DNA[place] = aimed ? random.Range(first, last) : db.DNALottery(random);
  }
  return monster;
}

ClassMatchUserData DeckSent(Sent sent, DB& db, Random& random) {
  ClassMatchUserData deck;
  for (ClassMatchUserData::Fighter& fighter : deck.m) {
    const Monster monster =
        BredMonster(sent, db, random, MonsterIDs[random.Range(0, MonsterCount)]);
    fighter = {
        .ID = monster.ID, .SkillCount = 1, .Skill = monster.SKILL, .stats = ArenaStats(monster)};
  }
  // A forgery is caught at its first monster, so that is the one changed.
  StatValues& stats = deck.m[0].stats;
  if (sent == Sent::OnePointOff)
    stats[Stats[random.Range(0, StatCount)]] += random.Range(0, 2) ? 1 : -1;
  // Each stat from another build of the kind: each alone is one that some DNA gives, so the search
  // has to try them together.
  if (sent == Sent::Spliced) {
    for (Stat stat : Stats)
      stats[stat] = ArenaStats(BredMonster(sent, db, random, deck.m[0].ID))[stat];
  }
  if (sent == Sent::EveryCap) stats = ArenaStatCaps(deck.m[0].ID);
  return deck;
}

void CheckDecks(benchmark::State& run, Sent sent) {
  DB db;
  Random random(3);
  std::vector<ClassMatchUserData> decks(500);
  for (ClassMatchUserData& deck : decks) deck = DeckSent(sent, db, random);
  FindDeckFault(decks[0]);  // the tables are made once, as the service starts

  int refused = 0;
  for (std::size_t next = 0; auto _ : run)
    refused += FindDeckFault(decks[next++ % decks.size()]).has_value();
  run.counters["refused"] = benchmark::Counter(refused, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(CheckDecks, Drawn, Sent::Drawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckDecks, Bred, Sent::Bred)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckDecks, OnePointOff, Sent::OnePointOff)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckDecks, Spliced, Sent::Spliced)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckDecks, EveryCap, Sent::EveryCap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
