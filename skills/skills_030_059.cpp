// Skills 30 to 59.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_30(Cast c) {
  const BMNumber foe = c.RandomFoe();
  // POW weighs heavily: ATK 20 against POW 16 gives 800 - 400 = 400, and at POW 32 nothing is
  // left.
  c.Damage(foe, c.self().ATK * 40 - c.of(foe).POW * 25, Earth, Effect{27});
}

void Skill_31(Cast c) {
  // Steeper still than Skill_30: with ATK 30 the amount is down to zero at POW 40.
  c.Damage(c.target(), c.self().ATK * 40 - c.of(c.target()).POW * 30, Fire, Effect{16});
}

void Skill_32(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Dark, Effect{19});
  c.Change(c.target(), Stat::POW, -pow / 5, Effect{49});
}

// The amount is the target's present HP, whatever the user's ATK.
void Skill_33(Cast c) { c.Damage(c.target(), c.of(c.target()).HP, Dark, Effect{19}); }

void Skill_34(Cast c) {
  // Each foe's own HP is halved for its amount: 90 gives 45.
  for (BMNumber foe : c.foes()) c.Damage(foe, c.of(foe).HP / 2, Dark, Effect{19});
}

void Skill_35(Cast c) { c.Give(c.target(), Condition::ImmuneDark, Effect{53}); }

void Skill_36(Cast c) {
  const Amount damage = c.self().ATK * 3;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Light, Effect{3});
  // A tenth of the ally's own POW, not the user's: 80 heals 8.
  for (BMNumber ally : c.allies()) c.Heal(ally, c.of(ally).POW / 10, Effect{58});
}

void Skill_37(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Light, Effect{3});
  c.Heal(c.user(), pow / 2, Effect{58});
}

void Skill_38(Cast c) {
  // Taken before POW is raised, so both gains are equal: 20 each at POW 100. Read again after the
  // raise, POW could give the ATK gain a larger share.
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 3, Light, Effect{3});
  c.Change(c.user(), Stat::POW, pow / 5, Effect{43});
  c.Change(c.user(), Stat::ATK, pow / 5, Effect{43});
}

void Skill_39(Cast c) {
  const Amount atk = c.self().ATK;
  const Amount pow = c.self().POW;
  for (int hit = 0; hit < 3; ++hit) {
    // Each hit draws afresh, so one foe may be struck more than once. The draw is kept so that the
    // DEF loss falls on the foe just hit.
    const BMNumber foe = c.RandomFoe();
    c.Damage(foe, atk * 3, Dark, Effect{4});
    c.Change(foe, Stat::DEF, -pow / 10, Effect{49});
  }
}

void Skill_40(Cast c) {
  // Equal HP gets the lower factor; only a target with less HP than the user takes the 14.
  c.Damage(c.target(), c.self().ATK * (c.of(c.target()).HP < c.self().HP ? 14 : 7), Earth,
           Effect{0});
}

void Skill_41(Cast c) {
  const Amount atk = c.self().ATK;
  const Amount pow = c.self().POW;
  c.Damage(c.target(), atk * 2, Dark, Effect{4});
  // ATK and POW each take their share in a change of its own. With ATK 50 and POW 100, DEF and SPD
  // are each asked to drop by 10 and then by 20.
  c.Change(c.target(), Stat::DEF, -atk / 5, Effect{49});
  c.Change(c.target(), Stat::DEF, -pow / 5, Effect{49});
  c.Change(c.target(), Stat::SPD, -atk / 5, Effect{49});
  c.Change(c.target(), Stat::SPD, -pow / 5, Effect{49});
}

void Skill_42(Cast c) {
  const Amount atk = c.self().ATK;
  // Goes round the whole side three times, so the second hit on one foe comes after the first on
  // the others.
  for (int hit = 0; hit < 3; ++hit) {
    for (BMNumber foe : c.foes()) c.Damage(foe, atk, Dark, Effect{4});
  }
}

void Skill_43(Cast c) {
  const Amount atk = c.self().ATK;
  // Six separate draws: the hits total 12 times ATK, but how they are spread is left to chance.
  for (int hit = 0; hit < 6; ++hit) c.Damage(c.RandomFoe(), atk * 2, Earth, Effect{0});
}

void Skill_44(Cast c) {
  const Amount damage = c.self().ATK * 2;
  const Amount pow = c.self().POW;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Water, Effect{7});
    c.Change(foe, Stat::SPD, -pow / 8, Effect{47});
  }
}

void Skill_45(Cast c) {
  // Kept from before the changes, because ATK is raised after POW and should gain the same fifth
  // as the others.
  const Amount pow = c.self().POW;
  c.Heal(c.user(), pow, Effect{59});
  c.Change(c.user(), Stat::SPD, pow / 5, Effect{44});
  c.Change(c.user(), Stat::POW, pow / 5, Effect{44});
  c.Change(c.user(), Stat::ATK, pow / 5, Effect{44});
}

void Skill_46(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 9, Earth, Effect{0});
  // Compared after the hit, and strictly: a target just as fast as the user keeps its SPD. With
  // ATK 40 a faster one is asked to lose 20.
  if (c.self().SPD < c.of(c.target()).SPD) {
    c.Change(c.target(), Stat::SPD, -atk / 2, Effect{45});
  }
}

void Skill_47(Cast c) {
  const Amount spd = c.self().SPD;
  c.Damage(c.target(), c.self().ATK * 4, Water, Effect{2});
  // The loss follows the user's SPD, not the target's: 60 takes 30.
  c.Change(c.target(), Stat::SPD, -spd / 2, Effect{47});
}

void Skill_48(Cast c) {
  const Amount spd = c.self().SPD;
  c.Damage(c.target(), c.self().ATK * 9, Dark, Effect{4});
  c.Change(c.target(), Stat::DEF, -spd / 10, Effect{49});
}

void Skill_49(Cast c) {
  const BMNumber foe = c.RandomFoe();
  // Goes through Fix rather than Damage, so no element is given. For a foe with 200 HP the amount
  // is 50.
  c.Fix(foe, Stat::HP, c.of(foe).HP / 4, Effect{39});
}

void Skill_50(Cast c) {
  c.Damage(c.target(), c.self().ATK * 20, Dark, Effect{4});
  // The user is struck for a tenth of what the target is dealt, also as Dark damage: 60 against
  // 600 at ATK 30.
  c.Damage(c.user(), c.self().ATK * 2, Dark, Effect{4});
}

void Skill_51(Cast c) {
  const Amount atk = c.self().ATK;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, atk, Dark, Effect{35});
    // A foe's POW shields it. Against a user's POW of 50, a foe of 60 gets 30 - 50 = -20, and one
    // of 100 or more loses nothing.
    c.Change(foe, Stat::DEF, AtMostZero(c.of(foe).POW / 2 - c.self().POW), Effect{49});
  }
}

void Skill_52(Cast c) {
  const Amount damage = c.self().ATK * 2;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Dark, Effect{22});
    c.Change(foe, Stat::SPD, AtMostZero(c.of(foe).POW / 2 - c.self().POW), Effect{47});
  }
}

void Skill_53(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Water, Effect{2});
  c.Change(c.user(), Stat::ATK, pow / 5, Effect{42});
}

void Skill_54(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Water, Effect{12});
  c.Change(c.user(), Stat::POW, pow / 5, Effect{42});
}

void Skill_55(Cast c) {
  const BMNumber foe = c.RandomFoe();
  // A Light foe still goes through Damage, with an amount of 0. Any other is weighed by its POW:
  // ATK 20 against POW 40 gives 800 - 600 = 200.
  c.Damage(foe, c.Is(foe, Light) ? 0 : c.self().ATK * 40 - c.of(foe).POW * 15, Light, Effect{18});
}

void Skill_56(Cast c) {
  const BMNumber foe = c.RandomFoe();
  // The counterpart of Skill_55, with Dark foes spared instead.
  c.Damage(foe, c.Is(foe, Dark) ? 0 : c.self().ATK * 40 - c.of(foe).POW * 15, Dark, Effect{19});
}

void Skill_57(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 9, Earth, Effect{5});
  c.Change(c.target(), Stat::DEF, -atk / 10, Effect{45});
}

void Skill_58(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 5, Dark, Effect{9});
  // Half of the user's ATK comes off SPD, so ATK 40 deals 200 and asks for -20.
  c.Change(c.target(), Stat::SPD, -atk / 2, Effect{49});
}

void Skill_59(Cast c) {
  // The loss is a tenth of the user's POW and the same for each foe, since only their DEF is
  // changed.
  for (BMNumber foe : c.foes()) c.Change(foe, Stat::DEF, -c.self().POW / 10, Effect{37});
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::GuardFire, Effect{52});
}

}  // namespace happo
