// Skills 180 to 209.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

// A target of another element still gets both calls, with an amount of 0; a Fire target with POW
// 80 gets 80 for ATK and 80 for SPD.
void Skill_180(Cast c) {
  c.Change(c.target(), Stat::ATK, c.Is(c.target(), Fire) ? c.of(c.target()).POW : 0, Effect{41});
  c.Change(c.target(), Stat::SPD, c.Is(c.target(), Fire) ? c.of(c.target()).POW : 0, Effect{41});
}

void Skill_181(Cast c) {
  c.Change(c.target(), Stat::ATK, c.Is(c.target(), Water) ? c.of(c.target()).POW : 0, Effect{42});
  c.Change(c.target(), Stat::SPD, c.Is(c.target(), Water) ? c.of(c.target()).POW : 0, Effect{42});
}

void Skill_182(Cast c) {
  if (c.Roll(0, 2) == 1) {
    c.Change(c.target(), Stat::HP, -c.self().ATK * 3, Effect{5});
  } else {
    c.Damage(c.target(), c.self().ATK * 12, Earth, Effect{5});
  }
}

// At the start of each round.
void Skill_183(Cast c) { c.Give(c.user(), Condition::Cover, Effect{54}); }

// Only a roll of exactly 1 changes HP outright, with no element named; any other roll goes through
// Damage as an Earth hit. With ATK 50 the amounts are -150 and 600.
void Skill_184(Cast c) {
  const Amount atk = c.self().ATK;
  const Amount spd = c.self().SPD;
  // The foe is drawn inside the loop, so the nine hits scatter and can strike one foe repeatedly,
  // while the amount stays as it was before the first.
  for (int hit = 0; hit < 9; ++hit) c.Damage(c.RandomFoe(), atk + spd, Earth, Effect{5});
}

void Skill_185(Cast c) {
  c.Damage(c.target(), (c.self().ATK + c.self().SPD) * 2, Earth, Effect{35});
  for (BMNumber ally : c.allies()) {
    if (c.Is(ally, Earth)) c.Change(ally, Stat::ATK, c.of(ally).POW / 2, Effect{40});
  }
}

void Skill_186(Cast c) { c.Damage(c.Pick(Everyone), c.self().ATK * 30, Water, Effect{12}); }

void Skill_187(Cast c) { c.Damage(c.target(), c.of(c.target()).HP * 3, Earth, Effect{0}); }

void Skill_188(Cast c) {
  // Drawn once and kept, since the element test and the hit must concern the same foe; two draws
  // could test one and strike another.
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, c.Is(foe, Light) ? c.self().ATK * 16 : c.self().ATK * 8, Earth, Effect{4});
}

void Skill_189(Cast c) {
  for (int hit = 0; hit < 6; ++hit) {
    const BMNumber foe = c.RandomFoe();
    c.Damage(foe, c.Is(foe, Light) ? c.self().ATK * 4 : c.self().ATK * 2, Earth, Effect{14});
  }
}

void Skill_190(Cast c) {
  // POW comes off before the amount reaches Damage: ATK 20 against POW 30 gives 600 - 450 = 150,
  // and the amount falls to 0 once POW is twice the caster's ATK.
  c.Damage(c.target(), c.self().ATK * 30 - c.of(c.target()).POW * 15, Dark, Effect{4});
}

void Skill_191(Cast c) {
  c.Damage(c.target(), c.self().ATK * 30 - c.of(c.target()).SPD * 15, Dark, Effect{4});
}

void Skill_192(Cast c) {
  for (BMNumber ally : c.allies()) {
    if (!c.Is(ally, Dark)) continue;
    const Amount pow = c.of(ally).POW;
    c.Heal(ally, pow * 2, Effect{59});
    c.Change(ally, Stat::ATK, pow / 5, Effect{50});
  }
}

void Skill_193(Cast c) {
  for (BMNumber ally : c.allies()) {
    if (c.Is(ally, Dark)) c.Change(ally, Stat::ATK, c.of(ally).POW / 2, Effect{44});
  }
}

void Skill_194(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 4, Dark, Effect{14});
  c.Change(c.target(), Stat::POW, -pow, Effect{49});
}

void Skill_195(Cast c) { c.Change(c.target(), Stat::HP, -c.self().POW, Effect{19}); }

void Skill_196(Cast c) {
  const BMNumber ally = c.RandomAlly();
  c.Change(ally, Stat::ATK, c.of(ally).ATK * 3, Effect{44});
  c.Fix(ally, Stat::HP, 1, Effect{39});
}

void Skill_197(Cast c) {
  Amount damage = c.self().ATK * 5;
  // Each fallen ally triples the running amount: ATK 10 gives 50 with none down, 150 with one and
  // 450 with two.
  for (BMNumber ally : c.allies()) {
    if (c.IsDown(ally)) damage *= 3;
  }
  c.Damage(c.target(), damage, Dark, Effect{39});
}

void Skill_198(Cast c) {
  const Amount damage = c.self().ATK * 15;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Dark, Effect{39});
  c.Give(c.user(), Condition::Stun, Effect{54});
}

void Skill_199(Cast c) {
  c.Give(c.user(), Condition::Revive, Effect{54});
  c.Change(c.user(), Stat::DEF, c.self().POW / 4, Effect{44});
}

void Skill_200(Cast c) {
  c.Give(c.user(), Condition::Revive, Effect{51});
  c.Change(c.user(), Stat::ATK, c.self().POW / 4, Effect{41});
}

void Skill_201(Cast c) {
  const BMNumber ally = c.RandomAlly();
  // The ally's POW comes off before the multiplication, so ATK 50 and POW 30 give 100; the foe's
  // amount below gives 700 for the same figures.
  c.Damage(ally, (c.self().ATK - c.of(ally).POW) * 5, Dark, Effect{39});
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, c.self().ATK * 20 - c.of(foe).POW * 10, Dark, Effect{39});
}

void Skill_202(Cast c) { c.Change(c.target(), Stat::HP, -c.self().HP / 4, Effect{39}); }

void Skill_203(Cast c) {
  // Caster POW 80 against target POW 100 gives 50 - 80 = -30; against 200 it would be +20, which
  // AtMostZero holds at 0 so that the target does not gain. Worked out before either change, so
  // DEF and POW lose alike.
  const Amount loss = AtMostZero(c.of(c.target()).POW / 2 - c.self().POW);
  c.Change(c.target(), Stat::DEF, loss, Effect{49});
  c.Change(c.target(), Stat::POW, loss, Effect{49});
}

void Skill_204(Cast c) {
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, c.self().ATK * 30 - c.of(foe).POW * 10, Dark, Effect{19});
}

void Skill_205(Cast c) { c.Fix(c.target(), Stat::HP, c.self().HP, Effect{39}); }

void Skill_206(Cast c) {
  c.Damage(c.target(), c.self().ATK * 25 - c.of(c.target()).POW * 5, Fire, Effect{16});
  c.Damage(c.user(), c.self().ATK * 5, Fire, Effect{31});
}

// Each foe's POW shields those behind it too.
void Skill_207(Cast c) {
  Amount damage = c.self().ATK * 7;
  // The amount carries over from foe to foe, so the order of foes() matters: ATK 20 starts at 140,
  // and POWs of 30, 50 and 40 leave hits of 110, 60 and 20.
  for (BMNumber foe : c.foes()) {
    damage -= c.of(foe).POW;
    c.Damage(foe, damage, Fire, Effect{21});
  }
}

// Each foe's POW shields those behind it too.
void Skill_208(Cast c) {
  Amount damage = c.self().ATK * 10;
  for (BMNumber foe : c.foes()) {
    damage -= c.of(foe).POW;
    c.Damage(foe, damage, Fire, Effect{24});
  }
}

void Skill_209(Cast c) {
  const Amount damage = c.self().ATK * 3;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Earth, Effect{20});
  // Each ally's raise comes from its own POW, not the caster's: POW 80 gives 10.
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::SPD, c.of(ally).POW / 8, Effect{20});
}

}  // namespace happo
