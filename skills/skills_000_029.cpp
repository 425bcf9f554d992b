// Skills 0 to 29.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_0(Cast c) { c.Damage(c.target(), c.self().ATK * 10, Earth, Effect{0}); }

void Skill_1(Cast c) {
  c.Damage(c.target(), c.self().ATK * 8, Earth, Effect{1});
  // The minus applies before the division: ATK 50 asks for a change of -10.
  c.Change(c.target(), Stat::DEF, -c.self().ATK / 5, Effect{46});
}

void Skill_2(Cast c) {
  const Amount damage = c.self().ATK * 4;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Earth, Effect{0});
}

void Skill_3(Cast c) {
  // The target's POW works as a defence here. ATK 20 against POW 40 gives 300 - 200 = 100, and the
  // amount reaches zero at POW three times ATK.
  c.Damage(c.target(), c.self().ATK * 15 - c.of(c.target()).POW * 5, Dark, Effect{19});
}

void Skill_4(Cast c) {
  c.Damage(c.target(), c.self().ATK * 5, Earth, Effect{5});
  c.Change(c.target(), Stat::DEF, -c.self().ATK / 2, Effect{45});
}

void Skill_5(Cast c) {
  c.Damage(c.target(), c.self().ATK * 8, Earth, Effect{0});
  // The hit grows with ATK but the gain with POW, so the two halves scale apart.
  c.Change(c.user(), Stat::SPD, c.self().POW / 4, Effect{40});
}

void Skill_6(Cast c) {
  c.Damage(c.target(), c.self().ATK * 12, Fire, Effect{12});
  // The price of the strong hit: a fifth of the user's own SPD, so 50 loses 10.
  c.Change(c.user(), Stat::SPD, -c.self().SPD / 5, Effect{47});
}

void Skill_7(Cast c) { c.Damage(c.target(), c.self().SPD * 10, Earth, Effect{10}); }

// The foe is drawn, so the chosen target plays no part.
void Skill_8(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 15, Earth, Effect{5}); }

void Skill_9(Cast c) {
  // Read once, so each foe is dealt the same amounts.
  const Amount atk = c.self().ATK;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, atk * 2, Dark, Effect{9});
    c.Change(foe, Stat::DEF, -atk / 6, Effect{49});
  }
}

void Skill_10(Cast c) {
  const Amount pow = c.self().POW;
  for (BMNumber ally : c.allies()) {
    // The healing follows the ally's own POW, the DEF gain the user's. With 40 for the ally and 80
    // for the user, that is 40 healed and 10 DEF.
    c.Heal(ally, c.of(ally).POW, Effect{58});
    c.Change(ally, Stat::DEF, pow / 8, Effect{43});
  }
}

void Skill_11(Cast c) {
  c.Damage(c.target(), c.self().ATK * 2, Dark, Effect{4});
  c.Change(c.user(), Stat::ATK, c.self().POW / 4, Effect{44});
  c.Change(c.user(), Stat::DEF, c.self().POW / 4, Effect{44});
  c.Change(c.user(), Stat::SPD, c.self().POW / 4, Effect{44});
}

void Skill_12(Cast c) {
  c.Damage(c.target(), c.self().ATK * 2, Dark, Effect{13});
  c.Give(c.user(), Condition::Cover, Effect{53});
}

// The ally may be a fallen one, and the gift is then lost.
void Skill_13(Cast c) {
  c.Damage(c.target(), c.self().ATK * 2, Dark, Effect{13});
  // Drawn once and kept, so that the gain is measured by the POW of the ally who gets it.
  const BMNumber ally = c.Pick(c.allies());
  c.Change(ally, Stat::DEF, c.of(ally).POW / 2, Effect{43});
  c.Give(c.user(), Condition::Cover, Effect{53});
}

void Skill_14(Cast c) { c.Damage(c.target(), c.self().ATK * 10, Light, Effect{3}); }

void Skill_15(Cast c) {
  // Kept in a variable because a second draw could name another foe, and the POW subtracted must
  // be that of the one hit.
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, c.self().ATK * 20 - c.of(foe).POW * 5, Light, Effect{22});
}

// Asks for a gain as large as the POW the target already has: 40 more on 40.
void Skill_16(Cast c) { c.Change(c.target(), Stat::POW, c.of(c.target()).POW, Effect{43}); }

void Skill_17(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.Change(ally, Stat::ATK, c.of(ally).POW / 4, Effect{41});
    c.Change(ally, Stat::DEF, c.of(ally).POW / 4, Effect{41});
    c.Change(ally, Stat::SPD, c.of(ally).POW / 4, Effect{41});
    // POW comes last, so the three gains before it are worked out from the POW not yet raised. At
    // POW 80 each of those is 20.
    c.Change(ally, Stat::POW, c.of(ally).POW / 4, Effect{41});
  }
}

void Skill_18(Cast c) {
  c.Damage(c.target(), c.self().ATK * 20, Earth, Effect{0});
  // The user pays when ATK exceeds half of POW: ATK 50 and POW 60 give 30 - 50 = -20. With POW 100
  // or more there is no loss.
  c.Change(c.user(), Stat::DEF, AtMostZero(c.self().POW / 2 - c.self().ATK), Effect{45});
  c.Change(c.user(), Stat::SPD, AtMostZero(c.self().POW / 2 - c.self().ATK), Effect{45});
}

void Skill_19(Cast c) {
  c.Damage(c.target(), c.self().ATK * 10 - c.of(c.target()).POW * 5, Fire, Effect{16});
  // The hit is weighed against the target's POW, while the loss of ATK is half of the user's.
  c.Change(c.target(), Stat::ATK, -c.self().POW / 2, Effect{46});
}

void Skill_20(Cast c) {
  c.Damage(c.target(), c.self().ATK * 10 - c.of(c.target()).POW * 5, Water, Effect{17});
  c.Change(c.target(), Stat::DEF, -c.self().POW / 2, Effect{47});
}

void Skill_21(Cast c) {
  // Worked out once, so the three hits are equal: ATK 20 against POW 10 gives 120 - 20 = 100
  // apiece.
  const Amount damage = c.self().ATK * 6 - c.of(c.target()).POW * 2;
  for (int hit = 0; hit < 3; ++hit) c.Damage(c.target(), damage, Dark, Effect{19});
}

void Skill_22(Cast c) { c.Give(c.target(), Condition::Revive, Effect{53}); }

void Skill_23(Cast c) { c.Give(c.user(), Condition::Revive, Effect{53}); }

void Skill_24(Cast c) {
  // Equal POW counts as not weaker and gets the factor 7. With ATK 20 the hit is 280 against a
  // weaker target, otherwise 140.
  c.Damage(c.target(), c.self().ATK * (c.of(c.target()).POW < c.self().POW ? 14 : 7), Earth,
           Effect{10});
}

void Skill_25(Cast c) {
  c.Damage(c.target(), c.self().ATK * 5, Earth, Effect{13});
  c.Change(c.target(), Stat::SPD, -c.self().ATK / 4, Effect{48});
  c.Change(c.target(), Stat::DEF, -c.self().ATK / 4, Effect{48});
}

void Skill_26(Cast c) {
  const Amount damage = c.self().ATK * 15;
  // The first part is shared, the rest is each foe's own. With ATK 20, a foe of POW 10 takes 300 -
  // 60 = 240, and one of POW 50 brings it to 0.
  for (BMNumber foe : c.foes()) c.Damage(foe, damage - c.of(foe).POW * 6, Dark, Effect{4});
}

void Skill_27(Cast c) {
  const Amount damage = c.self().ATK * 2;
  const Amount pow = c.self().POW;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Water, Effect{12});
    c.Change(foe, Stat::DEF, -pow / 2, Effect{47});
  }
}

void Skill_28(Cast c) {
  // Read before the changes, the last of which raises this very POW. With POW 50 for the user and
  // 100 for the target, it heals 150 and adds 20 to each of the three stats.
  const Amount target_pow = c.of(c.target()).POW;
  c.Heal(c.target(), c.self().POW + target_pow, Effect{57});
  c.Change(c.target(), Stat::ATK, target_pow / 5, Effect{42});
  c.Change(c.target(), Stat::DEF, target_pow / 5, Effect{42});
  c.Change(c.target(), Stat::POW, target_pow / 5, Effect{42});
}

void Skill_29(Cast c) {
  c.Damage(c.target(), c.self().ATK * 4, Earth, Effect{10});
  c.Change(c.target(), Stat::ATK, -c.self().POW / 5, Effect{45});
  c.Change(c.target(), Stat::DEF, -c.self().POW / 5, Effect{45});
  c.Change(c.target(), Stat::SPD, -c.self().POW / 5, Effect{45});
}

}  // namespace happo
