// Skills 210 to 239.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_210(Cast c) {
  const Amount damage = c.self().ATK * 2;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Earth, Effect{20});
    // The losses are measured by the foe's own POW, not the caster's: POW 50 gives -5 for SPD and
    // for DEF.
    c.Change(foe, Stat::SPD, -c.of(foe).POW / 10, Effect{20});
    c.Change(foe, Stat::DEF, -c.of(foe).POW / 10, Effect{20});
  }
}

void Skill_211(Cast c) {
  // Each stat gets a roll of its own, so the three raises can differ; POW 100 rolls with the
  // bounds 20 and 100.
  c.Change(c.user(), Stat::ATK, c.Roll(c.self().POW / 5, c.self().POW), Effect{41});
  c.Change(c.user(), Stat::DEF, c.Roll(c.self().POW / 5, c.self().POW), Effect{41});
  c.Change(c.user(), Stat::SPD, c.Roll(c.self().POW / 5, c.self().POW), Effect{41});
}

void Skill_212(Cast c) {
  c.Damage(c.target(), c.Is(c.target(), Dark) ? 0 : c.self().ATK * 15, Fire, Effect{19});
}

void Skill_213(Cast c) {
  // Read before the caster is hit, so the DEF raise rests on the target's POW as it was when the
  // skill began.
  const Amount target_pow = c.of(c.target()).POW;
  c.Damage(c.user(), c.self().ATK * 2, Earth, Effect{10});
  c.Change(c.target(), Stat::DEF, target_pow, Effect{40});
  if (c.Is(c.target(), Earth)) c.AddUses(c.target(), 1, Effect{40});
}

void Skill_214(Cast c) { c.Change(c.target(), Stat::DEF, c.self().POW, Effect{40}); }

void Skill_215(Cast c) {
  const Amount damage = c.self().ATK * 2;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Earth, Effect{11});
    c.Change(foe, Stat::ATK, -c.self().ATK / 8, Effect{46});
  }
}

void Skill_216(Cast c) { c.Damage(c.target(), c.self().ATK * 7, Earth, Effect{10}); }

// After hitting.
void Skill_217(Cast c) {
  // One reading serves both blows, so the amount for the caster stays a third of the other's,
  // whatever the first blow sets off.
  const Amount atk = c.self().ATK;
  c.PlainDamage(c.other(), atk * 3, Effect{39});
  c.PlainDamage(c.user(), atk, Effect{39});
}

// At the end of each round.
void Skill_218(Cast c) {
  for (BMNumber foe : c.foes()) c.Damage(foe, c.self().ATK - c.of(foe).POW, Dark, Effect{39});
}

// Works inside the damage formula: its holder takes less.
void Skill_219(Cast) {}

void Skill_220(Cast c) {
  c.Damage(c.target(), c.self().ATK * 5, Earth, Effect{9});
  c.Change(c.target(), Stat::DEF, -c.self().POW / 2, Effect{49});
}

void Skill_221(Cast c) {
  c.Damage(c.target(), c.self().ATK * 5, Earth, Effect{6});
  c.Change(c.target(), Stat::ATK, -c.self().POW / 2, Effect{46});
}

void Skill_222(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.Change(ally, Stat::ATK, c.of(ally).POW / 5, Effect{23});
    // An Earth ally gains DEF and the others POW. This comes after the ATK raise, which is
    // therefore taken from POW before it grows.
    c.Change(ally, c.Is(ally, Earth) ? Stat::DEF : Stat::POW, c.of(ally).POW / 5, Effect{23});
  }
}

void Skill_223(Cast c) {
  const Amount damage = c.self().ATK * 7;
  c.Damage(c.target(), damage, Light, Effect{28});
  // A Dark target gets a second full hit rather than one of double size: with ATK 10, 70 and then
  // 70 again.
  if (c.Is(c.target(), Dark)) c.Damage(c.target(), damage, Light, Effect{28});
}

void Skill_224(Cast c) {
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, c.self().ATK * 12 - c.of(foe).POW, Water, Effect{27});
}

void Skill_225(Cast c) {
  c.Damage(c.target(), c.self().ATK * 10 - c.of(c.target()).POW, Fire, Effect{11});
}

void Skill_226(Cast c) {
  c.Damage(c.target(), c.self().ATK * 40 - c.of(c.target()).POW * 10, Fire, Effect{36});
}

void Skill_227(Cast c) {
  for (int hit = 0; hit < 3; ++hit) {
    const BMNumber foe = c.RandomFoe();
    // The condition chooses between 0 and the whole subtraction, so a Fire foe uses up one of the
    // three hits for an amount of 0; with ATK 20, a foe of another element with POW 15 gets 200 -
    // 30 = 170.
    c.Damage(foe, c.Is(foe, Fire) ? 0 : c.self().ATK * 10 - c.of(foe).POW * 2, Fire, Effect{16});
  }
}

void Skill_228(Cast c) {
  const Amount damage = c.self().ATK + c.self().POW;
  for (BMNumber foe : c.foes()) {
    // The hit comes before the condition, so the WeakFire that this cast gives a foe is not yet
    // there when that foe is struck; the allies' BoostFire likewise waits until all the hits are
    // done.
    c.Damage(foe, damage, Fire, Effect{21});
    c.Give(foe, Condition::WeakFire, Effect{21});
  }
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostFire, Effect{21});
}

void Skill_229(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 20, Fire, Effect{11}); }

void Skill_230(Cast c) {
  c.Change(c.target(), Stat::ATK, -c.self().ATK / 2, Effect{34});
  c.Change(c.target(), Stat::POW, -c.self().ATK / 2, Effect{34});
}

void Skill_231(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 4, Fire, Effect{11});
  c.Change(c.target(), Stat::DEF, -atk / 4, Effect{11});
}

void Skill_232(Cast c) {
  for (BMNumber ally : c.allies()) {
    if (c.Is(ally, Water)) {
      c.Heal(ally, c.of(ally).POW / 2, Effect{57});
      c.Change(ally, Stat::ATK, c.of(ally).POW / 4, Effect{42});
    }
  }
}

// At the end of each round.
void Skill_233(Cast c) {
  c.Change(c.user(), Stat::ATK, c.self().POW / 10, Effect{43});
  c.Change(c.user(), Stat::DEF, c.self().POW / 10, Effect{43});
  c.Change(c.user(), Stat::SPD, c.self().POW / 10, Effect{43});
}

void Skill_234(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 8; ++hit) c.Damage(c.RandomFoe(), atk * 2, Water, Effect{0});
}

void Skill_235(Cast c) {
  // The minus stands outside Roll so that its bounds stay positive and in rising order: with POW
  // 100 they are 20 and 100, and a roll of 60 becomes -60.
  c.Change(c.target(), Stat::ATK, -c.Roll(c.self().POW / 5, c.self().POW), Effect{47});
  c.Change(c.target(), Stat::DEF, -c.Roll(c.self().POW / 5, c.self().POW), Effect{47});
  c.Change(c.target(), Stat::SPD, -c.Roll(c.self().POW / 5, c.self().POW), Effect{47});
}

void Skill_236(Cast c) {
  const Amount damage = c.self().ATK * 7;
  for (BMNumber foe : c.foes()) {
    if (!c.Is(foe, Earth)) c.Damage(foe, damage, Earth, Effect{11});
  }
}

void Skill_237(Cast c) {
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, c.self().ATK * 20 - c.of(foe).POW * 5, Light, Effect{28});
  }
  // The ally's POW is not taken off, unlike the foes': ATK 10 gives 100 here, while a foe with POW
  // 10 gets 200 - 50 = 150.
  c.Damage(c.RandomAlly(), c.self().ATK * 10, Light, Effect{28});
}

void Skill_238(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 5, Earth, Effect{10});
  c.Damage(c.target(), atk * 4, Earth, Effect{10});
  c.Damage(c.target(), atk * 3, Earth, Effect{10});
}

// Works inside the stat change: its holder's SPD cannot be lowered.
void Skill_239(Cast) {}

}  // namespace happo
