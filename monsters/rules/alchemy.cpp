/*
 * Works out which effects two parents can give a crystal, and makes that crystal. AllProspects
 * sums the parents' DNA and lists the certain effects first, then the chances. The preview drops
 * those with no chance, while MakeCrystal rolls the full list and fills the crystal's places in
 * list order, so certain effects get their places before lucky ones.
 */
#include "monsters/rules/alchemy.h"

#include <algorithm>

#include "platform/rules/random.h"
#include "platform/rules/strings.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

using enum SupportSkill;

constexpr int Slight = 9;  // a DNA total no further from 0 gives nothing

// HP has no row in the table below, because it gives Heal or Damage instead.
struct StatEffects {
  Stat stat;
  SupportSkill raise, lower;
};

// clang-format off
constexpr StatEffects ByStat[] = {
  {Stat::ATK, RaiseATK, LowerATK},
  {Stat::DEF, RaiseDEF, LowerDEF},
  {Stat::POW, RaisePOW, LowerPOW},
  {Stat::SPD, RaiseSPD, LowerSPD},
};
// clang-format on

bool HasAmount(SupportSkill effect) { return effect <= Damage; }

Prospect WithAmount(SupportSkill effect, int base) {
  // A negative base swaps which quotient is smaller, hence min and max: 60 gives 2 to 12, and -60
  // gives -12 to -2.
  return {
      .effect = effect, .MIN = std::min(base / 30, base / 5), .MAX = std::max(base / 30, base / 5)};
}

int CoverChance(int total_DEF) {
  // The integer division comes first, so the chance climbs in steps of ten: 300 to 399 give 40,
  // and 900 or more give 100.
  return total_DEF < 300 ? 0 : std::min(100, total_DEF / 100 * 10 + 10);
}

void AddCertainties(std::vector<Prospect>& prospects, const Parents& parents,
                    const StatValues& totals) {
  for (const auto& [stat, raise, lower] : ByStat) {
    if (totals[stat] > Slight) prospects.push_back(WithAmount(raise, totals[stat]));
  }
  // A loop of its own puts every lowered stat after all the raised ones, which matters when places
  // run out.
  for (const auto& [stat, raise, lower] : ByStat) {
    if (totals[stat] < -Slight) prospects.push_back(WithAmount(lower, totals[stat]));
  }
  const int hp = totals[Stat::HP];
  if (hp > Slight) prospects.push_back(WithAmount(Heal, hp / 5));
  // The negative factor turns a loss into a positive amount: -100 becomes a base of 200, so 6 to
  // 40.
  if (hp < -Slight) prospects.push_back(WithAmount(Damage, hp * -2));

  const Element element = DB::MonsterElement[parents[0].ID];
  // If even the largest total is below -9, all of them are.
  if (std::ranges::max(totals) < -Slight && DB::MonsterElement[parents[1].ID] == element) {
    prospects.push_back({WeaknessOf(element)});
  }
}

void AddChances(std::vector<Prospect>& prospects, const Parents& parents,
                const StatValues& totals) {
  const auto offer = [&](SupportSkill effect, int chance) {
    prospects.push_back({effect, chance});
  };
  // Gives 0, 1 or 2 parents with the trait, so an element or family bonus has a chance of 0, 50 or
  // 100.
  const auto count = [&](const auto& trait, auto value) {
    return int{trait[parents[0].ID] == value} + int{trait[parents[1].ID] == value};
  };
  offer(Cover, CoverChance(totals[Stat::DEF]));
  for (Element element : Elements)
    offer(BonusFor(element), 50 * count(DB::MonsterElement, element));
  for (int code = 0; code < FamilyCount; ++code) {
    const MonsterFamily family{code};
    offer(BonusFor(family), 50 * count(DB::MonsterFamily, family));
  }
  offer(FirstSkillUses, 20 * (count(DB::MonsterSkillSlot, 0) + count(DB::MonsterSkillSlot, 1)));
  offer(OtherSkillUses, 20 * count(DB::MonsterSkillSlot, 3));
}

// The caller must check that a place is free. If several element bonuses get in, the last one sets
// the crystal's type.
void UAM_Skill_Add(Crystal& crystal, const Prospect& prospect, Random& random) {
  const int place = crystal.SkillCount++;
  crystal.SKILL[place] = prospect.effect;
  crystal.Amount[place] = random.Range(prospect.MIN, prospect.MAX);
  for (Element element : Elements) {
    if (prospect.effect == BonusFor(element)) crystal.Type = element;
  }
}

// With those that have no chance at all.
std::vector<Prospect> AllProspects(const Parents& parents) {
  StatValues totals{};
  for (const Monster& parent : parents) {
    const StatValues own = DNATotals(parent.DNA);
    for (Stat stat : Stats) totals[stat] += own[stat];
  }
  std::vector<Prospect> prospects;
  AddCertainties(prospects, parents, totals);
  AddChances(prospects, parents, totals);
  return prospects;
}

// Every chance takes its draw, even one that cannot pass.
bool Passes(const Prospect& prospect, Random& random) {
  if (prospect.chance == Prospect::Certain) return true;
  // The draw stands before the test for a chance above 0; the other way round, && would skip it
  // and shift all later draws. The test itself is needed because a draw of 0 would pass a chance
  // of 0.
  return random.Range(0, 100) <= prospect.chance && prospect.chance > 0;
}

}  // namespace

std::vector<Prospect> AlchemyProspects(const Parents& parents) {
  std::vector<Prospect> prospects = AllProspects(parents);
  std::erase_if(prospects, [](const Prospect& prospect) { return prospect.chance == 0; });
  return prospects;
}

Crystal MakeCrystal(const Parents& parents, Random& random) {
  std::vector<Prospect> passed;
  for (const Prospect& prospect : AllProspects(parents)) {
    if (Passes(prospect, random)) passed.push_back(prospect);
  }
  Crystal crystal;
  // Amounts are drawn only after every chance has been rolled, and only for effects that get a
  // place. Merging the loops would change the order of the draws.
  for (const Prospect& prospect : passed) {
    if (crystal.SkillCount < CrystalPlaces) UAM_Skill_Add(crystal, prospect, random);
  }
  return crystal;
}

std::string ProspectText(const Prospect& prospect) {
  const std::string_view name = DB::SupportSkill_Name[prospect.effect];
  if (prospect.chance != Prospect::Certain) return Cat(name, "  ", prospect.chance, " %");
  // HasAmount goes by the order of the enum, so an effect placed after Damage shows no amount.
  if (!HasAmount(prospect.effect)) return Cat(name, " 100%");
  // MIN and MAX can be equal, as with an HP total of 10, where both are 0; the max then keeps the
  // text from showing -1.
  const int highest = std::max(prospect.MIN, prospect.MAX - 1);
  return Cat(name, "   MIN ", prospect.MIN, "    MAX ", highest, "   100%");
}

std::string EffectText(SupportSkill effect, int amount) {
  const std::string_view name = DB::SupportSkill_Name[effect];
  return HasAmount(effect) ? Cat(name, "  ", amount, "  %") : std::string{name};
}

}  // namespace happo
