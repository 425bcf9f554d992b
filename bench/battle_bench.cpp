// How many actions a second the rules manage, and what a frame of the battle screen costs.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/rules/rounds.h"
#include "platform/inspector.h"
#include "tests/skills/battle_scene.h"

namespace {
thread_local std::size_t allocations = 0;
}

// Counts, to show that the rules allocate nothing.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  std::abort();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace happo {
namespace {

// Five skills each, drawn from all there are, passives included.
DungeonLineup AnyLineup(Random& random) {
  DungeonLineup lineup;
  for (Battler& battler : lineup.battlers) {
    battler.ID = MonsterIDs[random.Range(0, MonsterCount)];
    battler.HP = battler.MAXHP = random.Range(500, 2000);
    for (int* stat : {&battler.ATK, &battler.DEF, &battler.POW, &battler.SPD})
      *stat = random.Range(50, 200);
    battler.SkillCount = SkillSlotCount;
    for (int& skill : battler.SKILL) skill = SkillIDs[random.Range(0, MonsterCount)];
    battler.tactic = random.Range(0, TacticsCount);
  }
  return lineup;
}

struct ActionCounter : BattleListener {
  void Acted(BMNumber) override { ++actions; }
  double actions = 0;
};

void BattleRules(benchmark::State& run) {
  Random random(1);
  std::vector<DungeonLineup> lineups(512);
  for (DungeonLineup& lineup : lineups) lineup = AnyLineup(random);
  BattleState state;
  ActionCounter counter;
  Battle battle{state, random, AllSkills, counter};

  std::size_t allocated = 0;
  for (std::size_t next = 0; auto _ : run) {
    const std::size_t before = allocations;
    FirstBattleSet(battle, lineups[next++ % lineups.size()]);
    benchmark::DoNotOptimize(PlayOut(battle));
    allocated += allocations - before;
  }
  run.counters["actions"] = {counter.actions, benchmark::Counter::kIsRate};
  run.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(BattleRules)->Unit(benchmark::kMicrosecond);

// At its worst: the log is full, and the run's clock has every frame laid out and listed anew.
void BattleScreenWithAFullLog(benchmark::State& run) {
  TestHost machine;
  Engine engine{machine.host(), 1};
  BattleScene scene(machine, engine, engine.stage().root());
  for (BMNumber battler : Everyone) scene.Place(battler, {42, 95, 134, 135}, 1'000'000, 100);
  scene.userData.Dungeon_Type = DungeonKind::Rush;
  scene.setting.NormalBattleAutoFlag = 1;
  scene.controller.StartBattleController();
  // AUTO goes off in the first round, whose rows then stay while the second waits for commands.
  for (int frame = 0; frame < 400; ++frame) {
    engine.Frame(1.0 / 60);
    if (frame != 180) continue;
    const Vec2 button = *ReachFor(engine.stage(), "Battle/Auto").point;
    engine.Post(PointerDown{button});
    engine.Post(PointerUp{button});
  }
  const std::vector<WidgetInfo> widgets = Inspect(engine.stage());
  if (std::ranges::count(widgets, "Battle/Log/Row98", &WidgetInfo::path) == 0)
    run.SkipWithError("the log is not full");
  for (auto _ : run) {
    engine.Frame(FixedStep::Length);
    benchmark::DoNotOptimize(engine.Draw());
  }
}
BENCHMARK(BattleScreenWithAFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
