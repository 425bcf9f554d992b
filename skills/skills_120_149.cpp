// Skills 120 to 149.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_120(Cast c) {
  // The amount is fixed before the loop, and Earth foes are left out of it altogether.
  const Amount damage = c.self().ATK * 12;
  for (BMNumber foe : c.foes()) {
    if (!c.Is(foe, Earth)) c.Damage(foe, damage, Earth, Effect{5});
  }
}

void Skill_121(Cast c) {
  // A roll of 1 is the bad one and leaves 1 times ATK; other results give 30 times. With ATK 10
  // that is 10 or 300.
  const bool fumbled = c.Roll(0, 2) == 1;
  c.Damage(c.RandomFoe(), c.self().ATK * (fumbled ? 1 : 30), Earth, Effect{0});
}

void Skill_122(Cast c) {
  c.Change(c.target(), Stat::ATK, c.self().POW, Effect{44});
  c.Change(c.target(), Stat::DEF, c.self().POW, Effect{44});
  c.Change(c.target(), Stat::SPD, c.self().POW, Effect{44});
  // HP is set to 1 only after the three gains are in place. POW is not among the stats raised, so
  // each gain is the same size even when the user is the target.
  c.Fix(c.target(), Stat::HP, 1, Effect{39});
}

void Skill_123(Cast c) {
  // Everyone includes the user, so ATK is held to keep each blow equal whatever the earlier ones
  // set off.
  const Amount atk = c.self().ATK;
  for (BMNumber battler : Everyone) c.Damage(battler, atk * 5, Earth, Effect{35});
}

void Skill_124(Cast c) {
  const Amount atk = c.self().ATK;
  for (BMNumber battler : Everyone) c.Damage(battler, atk * 15, Dark, Effect{39});
}

void Skill_125(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 4, Earth, Effect{10});
  c.Change(c.target(), Stat::DEF, -atk / 10, Effect{45});
  // The second blow lands after the first DEF cut, which is why blow and cut alternate. With ATK
  // 50 the target is dealt 200 twice and asked for 5 DEF twice.
  c.Damage(c.target(), atk * 4, Earth, Effect{10});
  c.Change(c.target(), Stat::DEF, -atk / 10, Effect{45});
}

void Skill_126(Cast c) {
  for (BMNumber ally : c.allies()) {
    // Dark allies get nothing; the others gain half of their own POW. Skill_129 uses the same rule
    // to raise POW instead of ATK.
    if (!c.Is(ally, Dark)) c.Change(ally, Stat::ATK, c.of(ally).POW / 2, Effect{43});
  }
}

void Skill_127(Cast c) {
  const Amount atk = c.self().ATK;
  // The sum is taken before the allies' ATK is raised, so the blow does not profit from the gain.
  // Allies with ATK 20, 30 and 40 give 90 * 3 = 270.
  c.Damage(c.target(), c.Sum(c.allies(), Stat::ATK) * 3, Light, Effect{13});
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::ATK, atk / 10, Effect{43});
}

void Skill_128(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 3, Earth, Effect{8});
  // ATK is compared after the blow, using both current values. On a tie the user gains nothing.
  if (c.self().ATK < c.of(c.target()).ATK) c.Change(c.user(), Stat::ATK, pow, Effect{43});
}

void Skill_129(Cast c) {
  for (BMNumber ally : c.allies()) {
    if (!c.Is(ally, Dark)) c.Change(ally, Stat::POW, c.of(ally).POW / 2, Effect{43});
  }
}

void Skill_130(Cast c) {
  const Amount loss = AtMostZero(c.of(c.target()).POW - c.self().POW);
  // Change returns a signed amount, so a loss is negated to become a gain. A target with POW 20
  // against the user's 50 is asked for -30; if that is what comes back, 30 goes to the ally's ATK.
  const Amount stolen = -c.Change(c.target(), Stat::DEF, loss, Effect{48});
  c.Change(c.RandomAlly(), Stat::ATK, stolen, Effect{43});
}

void Skill_131(Cast c) {
  // Both sums span the whole side and are fixed before the blows. POW totalling 60 and ATK
  // totalling 90 give 150 for each foe that is not Dark.
  const Amount damage = c.Sum(c.allies(), Stat::POW) + c.Sum(c.allies(), Stat::ATK);
  for (BMNumber foe : c.foes()) {
    if (!c.Is(foe, Dark)) c.Damage(foe, damage, Light, Effect{18});
  }
}

void Skill_132(Cast c) { c.Damage(c.target(), c.self().ATK * 30, Earth, Effect{10}); }

void Skill_133(Cast c) {
  // A Fire target takes half: with ATK 10 it is dealt 150 instead of 300.
  c.Damage(c.target(), c.Is(c.target(), Fire) ? c.self().ATK * 30 / 2 : c.self().ATK * 30, Fire,
           Effect{11});
}

// When hit.
void Skill_134(Cast c) { c.Change(c.other(), Stat::SPD, -c.self().POW / 8, Effect{45}); }

// When hit.
void Skill_135(Cast c) { c.Change(c.other(), Stat::POW, -c.self().POW / 8, Effect{45}); }

// When hit.
void Skill_136(Cast c) { c.Change(c.other(), Stat::DEF, -c.self().POW / 8, Effect{45}); }

void Skill_137(Cast c) { c.Change(c.user(), Stat::ATK, c.self().POW * 2, Effect{40}); }

void Skill_138(Cast c) {
  c.Damage(c.target(), c.self().ATK, Earth, Effect{10});
  // The stun depends on DEF as it stands after the blow, and it needs to be strictly below the
  // user's ATK.
  if (c.of(c.target()).DEF < c.self().ATK) c.Give(c.target(), Condition::Stun, Effect{50});
}

void Skill_139(Cast c) {
  for (BMNumber foe : c.foes()) {
    if (!c.Is(foe, Light)) {
      // A tenth of the foe's POW offsets the loss: 100 / 10 - 30 = -20. Light foes are skipped.
      c.Change(foe, Stat::ATK, AtMostZero(c.of(foe).POW / 10 - c.self().POW), Effect{49});
      c.Change(foe, Stat::SPD, AtMostZero(c.of(foe).POW / 10 - c.self().POW), Effect{49});
    }
  }
}

void Skill_140(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 25, Earth, Effect{4}); }

void Skill_141(Cast c) {
  // The gain is each ally's own POW, not the user's.
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::SPD, c.of(ally).POW, Effect{42});
}

void Skill_142(Cast c) {
  // The gain is fixed before the draws, since one of them may raise the user's own POW. POW 40
  // gives 20 each time, even if POW has since grown to 60.
  const Amount gain = c.self().POW / 2;
  for (int time = 0; time < 3; ++time) {
    // Stat and ally are drawn afresh on each pass, so gains may pile up on one ally. SPD is not in
    // the list.
    const Stat stat = c.Pick(std::array{Stat::ATK, Stat::DEF, Stat::POW});
    c.Change(c.RandomAlly(), stat, gain, Effect{43});
  }
}

void Skill_143(Cast c) {
  c.Heal(c.target(), c.of(c.target()).POW / 10, Effect{58});
  // Besides a small heal from its own POW, the target is given one more use through AddUses.
  c.AddUses(c.target(), 1, Effect{43});
}

void Skill_144(Cast c) { c.Fix(c.target(), Stat::POW, 1, Effect{38}); }

void Skill_145(Cast c) {
  // The shortfall drives both effects. Target POW 40 against 50 gives 20 - 50 = -30, so 30 DEF is
  // lost and -loss * 5 makes 150 damage. A loss of 0 makes the damage 0 as well.
  const Amount loss = AtMostZero(c.of(c.target()).POW / 2 - c.self().POW);
  c.Change(c.target(), Stat::DEF, loss, Effect{49});
  c.Damage(c.target(), -loss * 5, Dark, Effect{4});
}

void Skill_146(Cast c) {
  c.Damage(c.target(), c.self().ATK * 4, Dark, Effect{19});
  c.Give(c.target(), Condition::Stun, Effect{54});
}

void Skill_147(Cast c) {
  const BMNumber foe = c.RandomFoe();
  // One foe and one stat are drawn, and the whole of the user's POW comes off that stat.
  const Stat stat = c.Pick(std::array{Stat::ATK, Stat::DEF, Stat::POW});
  c.Change(foe, stat, -c.self().POW, Effect{49});
}

void Skill_148(Cast c) {
  // A Light target is passed through with 0. For others the target's POW weakens the blow: ATK 30
  // against POW 40 gives 600 - 200 = 400.
  c.Damage(c.target(), c.Is(c.target(), Light) ? 0 : c.self().ATK * 20 - c.of(c.target()).POW * 5,
           Dark, Effect{39});
}

// At the start of each round.
void Skill_149(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 3, Dark, Effect{4}); }

}  // namespace happo
