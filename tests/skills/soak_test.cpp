// Random battles with absurd stats, every operator and crystals. Under the sanitizers this also
// finds any overflow.
#include <gtest/gtest.h>

#include <climits>

#include "battle/rules/crystals.h"
#include "battle/rules/rounds.h"
#include "battle/rules/setup.h"
#include "platform/rules/random.h"
#include "skills/skill_book.h"

namespace happo {
namespace {

// The ceiling is drawn before the value, so tiny stats turn up beside huge ones. Range leaves out
// its upper bound, as the index draw shows: a ceiling of 2 gives just 1, and INT_MAX needs its own
// branch, taken when a draw from 0 to 7 is 0.
int Extreme(Random& random) {
  constexpr std::array ceilings{2, 100, 10'000, 100'000'000, INT_MAX};
  return random.Range(0, 8) == 0 ? INT_MAX
                                 : random.Range(1, ceilings[random.Range(0, ceilings.size())]);
}

PerBattler<Battler> AnyBattlers(Random& random) {
  PerBattler<Battler> battlers;
  for (Battler& battler : battlers) {
    battler.ID = MonsterIDs[random.Range(0, MonsterIDs.size())];
    for (int* stat :
         {&battler.LEVEL, &battler.MAXHP, &battler.ATK, &battler.DEF, &battler.POW, &battler.SPD})
      *stat = Extreme(random);
    battler.HP = random.Range(0, 20) == 0 ? 0 : battler.MAXHP;
    // The + 1 lets a full set of slots occur; the next line fills the whole array whatever the
    // count.
    battler.SkillCount = random.Range(0, SkillSlotCount + 1);
    for (int& skill : battler.SKILL) skill = SkillIDs[random.Range(0, SkillIDs.size())];
    battler.tactic = random.Range(0, TacticsCount);
  }
  return battlers;
}

SupportEffects AnyCrystal(Random& random) {
  SupportEffects effects;
  for (SupportEffect& effect : effects) {
    effect.skill = SupportSkill{random.Range(0, 60)};
    effect.amount = Extreme(random);
    // Relies on the lowering skills being neighbours in the enum. Negating cannot overflow,
    // because Extreme returns 1 to INT_MAX.
    if (effect.skill >= SupportSkill::LowerATK && effect.skill <= SupportSkill::LowerSPD)
      effect.amount *= -1;
  }
  return effects;
}

// Kind 0 is an arena battle with an operator on each side; 1 and 2 are dungeon battles with
// different flags, and only 2 goes on to the crystals. The draws share the battle's generator, so
// adding or reordering one changes the battle behind a seed.
void SetUpAnyBattle(Battle& battle) {
  Random& random = battle.random;
  const PerBattler<Battler> battlers = AnyBattlers(random);
  const Element floor{random.Range(0, ElementCount)};
  const Operator mine{random.Range(0, OperatorCount)};
  const Operator theirs{random.Range(0, OperatorCount)};
  const int kind = random.Range(0, 3);
  if (kind == 0) return FirstBattleSet(battle, ArenaLineup{battlers, floor, mine, theirs});
  FirstBattleSet(battle, DungeonLineup{battlers, floor, mine, kind == 1, kind == 2});
  if (kind == 1) return;
  CrystalAwake(battle, floor, AnyCrystal(random));
  EnemyCrystal(battle, AnyCrystal(random));
}

struct Auditor : BattleListener {
  void InstantLog(const LogEntry& entry) override {
    if (entry.type == DmageType::Damage || entry.type == DmageType::Healed)
      sound = sound && entry.value >= 0;
  }
  // Checks everyone, not just the battler who acted, since an action can change others too.
  void Acted(BMNumber) override {
    for (BMNumber battler : Everyone) {
      for (Stat stat : Stats) sound = sound && state.stat(battler, stat) >= 0;
      for (const auto& uses : state.BM_Skill_Point) sound = sound && uses[battler] >= 0;
    }
  }

  BattleState state;
  // Once false it stays false, so one check after the battle is enough.
  bool sound = true;
};

TEST(Soak, EveryBattleEndsWithNothingNegative) {
  for (std::uint32_t seed = 0; seed < 20'000; ++seed) {
    Random random(seed);
    Auditor auditor;
    Battle battle{auditor.state, random, AllSkills, auditor};
    SetUpAnyBattle(battle);
    const Outcome outcome = PlayOut(battle);
    ASSERT_TRUE(auditor.sound) << "seed " << seed;
    // Either the final HP account for the outcome, or the round counter has run one past the
    // limit.
    ASSERT_TRUE(outcome == HpCheck(auditor.state) || auditor.state.BattleRound == RoundLimit + 1)
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace happo
