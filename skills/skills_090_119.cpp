// Skills 90 to 119.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

// Adding POW to itself doubles it, and repeated use compounds: 20, 40, 80.
void Skill_90(Cast c) { c.Change(c.user(), Stat::POW, c.self().POW, Effect{43}); }

void Skill_91(Cast c) {
  // POW is read before the blow because a routine run when hit, such as Skill_135, can lower POW.
  // Skill_92 follows the same order but raises ATK instead of DEF.
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 5, Water, Effect{2});
  c.Change(c.user(), Stat::DEF, pow / 2, Effect{42});
}

void Skill_92(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 5, Water, Effect{2});
  c.Change(c.user(), Stat::ATK, pow / 2, Effect{42});
}

void Skill_93(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 3; ++hit) c.Damage(c.RandomFoe(), atk * 5, Dark, Effect{9});
}

void Skill_94(Cast c) {
  // The loss is the foe's own DEF, so the foe with the highest DEF loses the most HP. The user's
  // stats play no part.
  for (BMNumber foe : c.foes()) c.Change(foe, Stat::HP, -c.of(foe).DEF, Effect{49});
}

// When hit.
void Skill_95(Cast c) { c.Change(c.other(), Stat::ATK, -c.self().POW / 8, Effect{12}); }

void Skill_96(Cast c) {
  // The target's POW is fixed before the blow, and each ally gets the same share: POW 50 gives 10
  // SPD apiece.
  const Amount target_pow = c.of(c.target()).POW;
  c.Damage(c.target(), c.self().ATK * 4, Earth, Effect{8});
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::SPD, target_pow / 5, Effect{43});
}

void Skill_97(Cast c) {
  for (BMNumber foe : c.foes()) {
    // A Water foe still goes through Damage, with an amount of 0, instead of being skipped. With
    // ATK 10 an Earth foe takes 40 here and 40 more below, and a foe of neither element takes 40
    // once.
    c.Damage(foe, c.Is(foe, Water) ? 0 : c.self().ATK * 4, Fire, Effect{31});
    if (c.Is(foe, Earth)) c.Damage(foe, c.self().ATK * 4, Fire, Effect{31});
  }
}

void Skill_98(Cast c) {
  c.Heal(c.target(), c.of(c.target()).POW * 10, Effect{56});
  // The user's HP is set to 1 after the heal. If the user is also the target, this order means the
  // heal does not last.
  c.Fix(c.user(), Stat::HP, 1, Effect{46});
}

void Skill_99(Cast c) {
  const Amount pow = c.self().POW;
  // The blow grows with the target's ATK, not the user's: a target with ATK 30 is dealt 210.
  c.Damage(c.target(), c.of(c.target()).ATK * 7, Dark, Effect{9});
  c.Change(c.user(), Stat::ATK, pow / 3, Effect{44});
}

void Skill_100(Cast c) {
  const Amount atk = c.self().ATK;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, atk, Fire, Effect{1});
    // WeakFire is given after the blow, so it comes too late to affect this skill's own damage to
    // that foe. Skill_101 keeps the same order for Water.
    c.Give(foe, Condition::WeakFire, Effect{51});
  }
}

void Skill_101(Cast c) {
  const Amount atk = c.self().ATK;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, atk, Water, Effect{2});
    c.Give(foe, Condition::WeakWater, Effect{52});
  }
}

void Skill_102(Cast c) {
  // A Fire target takes 1 times ATK, others 15 times. Skill_103 mirrors this for Water.
  c.Damage(c.target(), c.Is(c.target(), Fire) ? c.self().ATK : c.self().ATK * 15, Fire, Effect{11});
}

void Skill_103(Cast c) {
  c.Damage(c.target(), c.Is(c.target(), Water) ? c.self().ATK : c.self().ATK * 15, Water,
           Effect{12});
}

void Skill_104(Cast c) {
  c.Damage(c.target(), c.self().ATK * 13, Earth, Effect{15});
  // DEF is compared after the blow, and a DEF equal to ATK does not qualify. With DEF 30, ATK 40
  // and POW 50 the loss is 10 - 40 = -30.
  if (c.of(c.target()).DEF < c.self().ATK) {
    c.Change(c.target(), Stat::DEF, AtMostZero(c.of(c.target()).POW / 5 - c.self().ATK),
             Effect{45});
  }
}

void Skill_105(Cast c) {
  // This is tested once, before the first exchange; inside the loop only the target and the user
  // are checked.
  if (c.IsDecided()) return;
  const Amount atk = c.self().ATK;
  for (int exchange = 0; exchange < 5; ++exchange) {
    c.Damage(c.target(), atk * 7, Earth, Effect{10});
    c.Damage(c.user(), atk * 3, Earth, Effect{10});
    // The check follows both blows, so the user takes the return blow even in the exchange that
    // fells the target. Five full exchanges deal 35 times ATK to the target and 15 times to the
    // user.
    if (c.IsDown(c.target()) || c.IsDown(c.user())) return;
  }
}

void Skill_106(Cast c) {
  c.Damage(c.target(), c.self().ATK * 10, Fire, Effect{3});
  c.Give(c.target(), Condition::Stun, Effect{53});
  c.Give(c.user(), Condition::Stun, Effect{53});
}

void Skill_107(Cast c) {
  // The user takes over four of the target's stats one by one; HP is not among them.
  c.Fix(c.user(), Stat::ATK, c.of(c.target()).ATK, Effect{39});
  c.Fix(c.user(), Stat::DEF, c.of(c.target()).DEF, Effect{39});
  c.Fix(c.user(), Stat::POW, c.of(c.target()).POW, Effect{39});
  c.Fix(c.user(), Stat::SPD, c.of(c.target()).SPD, Effect{39});
}

void Skill_108(Cast c) {
  for (BMNumber foe : c.foes()) {
    // The loss is how far the foe's POW falls short of the user's: 20 against 50 gives -30. POW is
    // not among the stats lowered, so the three changes do not feed into each other.
    c.Change(foe, Stat::ATK, AtMostZero(c.of(foe).POW - c.self().POW), Effect{39});
    c.Change(foe, Stat::DEF, AtMostZero(c.of(foe).POW - c.self().POW), Effect{39});
    c.Change(foe, Stat::SPD, AtMostZero(c.of(foe).POW - c.self().POW), Effect{39});
  }
}

void Skill_109(Cast c) {
  // Read before the blow, so the later halving starts from the ATK the target had at the outset.
  // Skill_110 does the same with POW.
  const Amount target_atk = c.of(c.target()).ATK;
  c.Damage(c.target(), c.self().ATK * 5, Water, Effect{17});
  c.Change(c.target(), Stat::ATK, -target_atk / 2, Effect{47});
}

void Skill_110(Cast c) {
  const Amount target_pow = c.of(c.target()).POW;
  c.Damage(c.target(), c.self().ATK * 5, Fire, Effect{16});
  c.Change(c.target(), Stat::POW, -target_pow / 2, Effect{46});
}

void Skill_111(Cast c) {
  // One roll picks one of four outcomes. 0, 1 and 2 are tested by name and whatever else comes up
  // lands in the healing branch.
  const int fortune = c.Roll(0, 4);
  if (fortune == 0) {
    c.Damage(c.RandomFoe(), c.self().ATK * 15, Light, Effect{18});
  } else if (fortune == 1) {
    const BMNumber ally = c.RandomAlly();
    c.Change(ally, Stat::ATK, c.of(ally).POW, Effect{43});
  } else if (fortune == 2) {
    for (BMNumber foe : c.foes()) c.Damage(foe, c.self().ATK * 5, Light, Effect{17});
  } else {
    for (BMNumber ally : c.allies()) c.Heal(ally, c.of(ally).POW * 3, Effect{58});
  }
}

void Skill_112(Cast c) {
  // The target's own DEF is added to itself through ChangeForRound, so DEF 30 asks for 30 more.
  c.ChangeForRound(c.target(), Stat::DEF, c.of(c.target()).DEF, Effect{42});
}

void Skill_113(Cast c) {
  const Amount damage = c.self().ATK * 3;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Fire, Effect{31});
  // Each ally's heal comes from its own POW, while the blows above all share one amount fixed from
  // the user's ATK.
  for (BMNumber ally : c.allies()) c.Heal(ally, c.of(ally).POW / 10, Effect{56});
}

void Skill_114(Cast c) {
  const Amount damage = c.self().ATK * 3;
  for (BMNumber foe : c.foes()) {
    // Each foe's DEF is cut before its blow, so the blow meets the lowered DEF. The damage was
    // fixed before the loop, whereas POW is read again for each foe.
    c.Change(foe, Stat::DEF, -c.self().POW / 10, Effect{49});
    c.Damage(foe, damage, Dark, Effect{34});
  }
}

void Skill_115(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Earth, Effect{10});
  // Both gains use the POW from before the blow: POW 50 gives 5 ATK and 5 SPD.
  c.Change(c.user(), Stat::ATK, pow / 10, Effect{40});
  c.Change(c.user(), Stat::SPD, pow / 10, Effect{40});
}

void Skill_116(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 20, Dark, Effect{14});
  // The held ATK gives both losses the same size: 40 costs 2 ATK and 2 SPD, though ATK has already
  // dropped by the second line.
  c.Change(c.user(), Stat::ATK, -atk / 20, Effect{49});
  c.Change(c.user(), Stat::SPD, -atk / 20, Effect{49});
}

void Skill_117(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 25, Fire, Effect{11});
  // The recoil reads ATK anew after the first blow, while the loss below uses the held value. If
  // ATK stays at 50, the figures are 1250 dealt, 250 taken and 5 ATK lost.
  c.Damage(c.user(), c.self().ATK * 5, Fire, Effect{11});
  c.Change(c.user(), Stat::ATK, -atk / 10, Effect{46});
}

void Skill_118(Cast c) { c.Damage(c.target(), c.self().ATK * 25, Earth, Effect{0}); }

void Skill_119(Cast c) {
  // One amount is fixed for all foes, so nothing set off by an early blow changes the later ones.
  const Amount damage = c.self().ATK * 9;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Earth, Effect{5});
}

}  // namespace happo
