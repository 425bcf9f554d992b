/*
 * Draws the enemies' crystal and puts either side's crystal to work. EnemyCrystalSet fills a list
 * of effects by floor; CrystalAwake and EnemyCrystal each run such a list through an Awakening
 * made for one side. Healing, uses, conditions and damage take effect in list order, while stat
 * changes wait in gains_ until the list is done.
 */
#include "battle/rules/crystals.h"

#include "battle/rules/damage.h"
#include "battle/rules/effects.h"
#include "catalogue/db.h"
#include "platform/rules/numbers.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

// What each combat stat gains when the crystal's bonus matches a monster's family or element.
constexpr int KinshipPercent = 10;

// Rows run from the deepest floor up and the first that fits is taken, so their order matters; the
// last starts at 0 and catches the rest. Floor 70 falls in the row from 65: amounts of 13 to 49,
// as the limit is excluded, and chances of 30 and 5 percent.
struct CrystalBand {
  int from_floor;
  int least, limit;              // of an amount
  int main_chance, rare_chance;  // in percent
};

// clang-format off
constexpr CrystalBand CrystalBands[] = {
  {200, 38, 150, 55, 10},
  {160, 33, 130, 50,  9},
  {130, 28, 110, 45,  8},
  {100, 23,  90, 40,  7},
  { 80, 18,  70, 35,  6},
  { 65, 13,  50, 30,  5},
  { 50,  8,  30, 25,  4},
  {  0,  3,  20, 20,  3},
};
// clang-format on

// One crystal at work. Stat changes are gathered and applied last, so every percentage is of the
// stats at the start.
class Awakening {
 public:
  // The side is held by reference and must outlive the object; both callers pass a constant.
  Awakening(Battle& battle, int actor, const Side& side)
      : battle_(battle), actor_(actor), side_(side) {}

  void Run(const SupportEffects& effects) {
    for (const SupportEffect& effect : effects) Apply(effect);
    for (BMNumber ally : side_) {
      for (Stat stat : CombatStats) {
        // Gains from several effects add up to one change: with ATK 200, raises of 10 and 5
        // percent and a kinship bonus give 20 + 10 + 20 = 50. A sum of zero is skipped.
        const int gain = Saturate(gains_[ally][Code(stat)]);
        if (gain != 0) SingleStatusChange(battle_, cause(Effect{40}), ally, stat, gain);
      }
    }
  }

 private:
  void Apply(const SupportEffect& effect) {
    // A lowering is stored with a negative amount.
    if (effect.skill >= SupportSkill::RaiseATK && effect.skill <= SupportSkill::LowerSPD) {
      // Relies on the order of the codes: the raises and the lowerings must each follow
      // CombatStats, starting at a multiple of four. A remainder of 2 picks POW.
      const Stat stat = CombatStats[Code(effect.skill) % CombatStats.size()];
      for (BMNumber ally : side_)
        gains_[ally][Code(stat)] += Percent(effect.amount, state().stat(ally, stat));
    }
    for (BMNumber ally : side_) Support(effect, ally);
    for (BMNumber foe : FoesOf(side_.front())) Harm(effect, foe);
  }

  void Support(const SupportEffect& effect, BMNumber ally) {
    const int kind = state().BM_ID[ally];
    if (effect.skill == SupportSkill::Heal) {
      SingleHealing_Run(battle_, cause(Effect{55}), ally,
                        Percent(effect.amount, state().BM_HP[ally]));
    } else if (effect.skill == SupportSkill::FirstSkillUses) {
      // These two effects add a single use, whatever their amount says.
      OriginalSkillPointAdd(battle_, cause(Effect{40}), ally, 1);
    } else if (effect.skill == SupportSkill::OtherSkillUses) {
      AdditionalSkillPointAdd(battle_, cause(Effect{40}), ally, 1);
    } else if (effect.skill == SupportSkill::Cover && ally == side_.front()) {
      // Only the first slot of the side, 0 or 3, is given Cover.
      SingleConditionChange(battle_, cause(Effect{54}), ally, Condition::Cover);
    } else if (effect.skill == BonusFor(DB::MonsterFamily[kind]) ||
               effect.skill == BonusFor(DB::MonsterElement[kind])) {
      // Family and element matching the same effect count once, but two matching effects add up.
      // The division truncates for both sides, so a stat of 57 gains 5.
      for (Stat stat : CombatStats)
        gains_[ally][Code(stat)] += Amount{state().stat(ally, stat)} * KinshipPercent / 100;
    }
  }

  void Harm(const SupportEffect& effect, BMNumber foe) {
    if (effect.skill == SupportSkill::Damage) {
      // The gathered gains are not in this sum yet. With ATK 100, 200 and 300, an effect of 5
      // percent deals 30 to each foe.
      const int atk = Saturate(state().Sum(side_, Stat::ATK));
      SingleDamage_DontReaction_Run(battle_, cause(Effect{20}), foe, Percent(effect.amount, atk));
    }
    for (Element element : Elements) {
      if (effect.skill != WeaknessOf(element)) continue;
      SingleConditionChange(battle_, cause(Effect{50 + Code(element)}), foe, WeakTo(element));
    }
  }

  // The player's crystal rounds in single precision; the enemies' truncates.
  int Percent(int percent, int value) const {
    // For 15 percent of 51, which is 7.65, the player gets 8 and the enemies 7, so the two
    // formulas cannot be merged.
    if (IsPlayer(side_.front()))
      return RoundToInt(static_cast<float>(percent) * static_cast<float>(value) / 100.f);
    return Saturate(Amount{percent} * value / 100);
  }

  const BattleState& state() const { return battle_.state; }
  Cause cause(Effect effect) const { return {actor_, Code(LogIcon::None), effect}; }

  Battle& battle_;
  int actor_;
  const Side& side_;
  PerBattler<std::array<Amount, StatCount>> gains_{};
};

}  // namespace

void CrystalAwake(Battle& battle, Element type, const SupportEffects& effects) {
  Awakening(battle, PlayerCrystalIcon + Code(type), PlayerSide).Run(effects);
}

SupportEffects EnemyCrystalSet(int floor, Element element, Random& random) {
  if (floor < FirstCrystalFloor) return {};
  const CrystalBand& band = *std::ranges::find_if(
      CrystalBands, [floor](const CrystalBand& each) { return floor >= each.from_floor; });
  // The draw is 0 to 99, so a chance of 30 passes on 0 to 29.
  const auto passes = [&](int chance) { return random.Range(0, 100) < chance; };
  const auto amount = [&] { return random.Range(band.least, band.limit); };

  using enum SupportSkill;
  SupportEffects effects;
  // Effects are packed from the front. At most seven of the eleven places are filled, and the
  // others stay None.
  auto next = effects.begin();
  for (SupportSkill raise : {RaiseATK, RaiseDEF, RaisePOW, RaiseSPD}) {
    // The amount is drawn only after its chance has passed, so reordering these steps changes what
    // the same dice give.
    if (passes(band.main_chance)) *next++ = {raise, amount()};
  }
  if (passes(band.main_chance)) *next++ = {BonusFor(element)};
  if (passes(band.rare_chance)) *next++ = {WeaknessOf(element)};
  // Whole tenths only: from floor 200, amounts of 38 to 149 become 3 to 14 percent.
  if (passes(band.rare_chance)) *next++ = {Damage, amount() / 10};
  return effects;
}

void EnemyCrystal(Battle& battle, const SupportEffects& effects) {
  Awakening(battle, EnemyCrystalIcon + Code(battle.state.BattleFloorElement), EnemySide)
      .Run(effects);
}

}  // namespace happo
