// Skills 240 to 280.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_240(Cast c) { c.Damage(c.target(), c.self().POW * 10, Fire, Effect{23}); }

// Works inside the damage formula: at 1 HP its holder hits three times as hard.
void Skill_241(Cast) {}

void Skill_242(Cast c) {
  // Both POWs are read before the hit, so nothing it sets off can alter the loss: target POW 100
  // against caster POW 80 gives -30, and from target POW 160 upwards the loss is 0.
  const Amount target_pow = c.of(c.target()).POW;
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 5, Fire, Effect{31});
  c.Change(c.target(), Stat::ATK, AtMostZero(target_pow / 2 - pow), Effect{46});
}

// When hit.
void Skill_243(Cast c) { c.Change(c.user(), Stat::ATK, c.self().POW / 5, Effect{40}); }

// Works inside the stat change: its holder's DEF cannot be lowered.
void Skill_244(Cast) {}

void Skill_245(Cast c) {
  const Amount damage = c.self().ATK + c.self().POW;
  for (BMNumber foe : c.foes()) {
    c.Damage(foe, damage, Water, Effect{22});
    c.Give(foe, Condition::WeakWater, Effect{22});
  }
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostWater, Effect{22});
}

void Skill_246(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 8, Dark, Effect{14});
  // Tested after the hit, which can itself bring the target under the line; with a target ATK of
  // 40 the line is 120 HP, and exactly 120 does not count.
  if (c.of(c.target()).HP < c.of(c.target()).ATK * 3) {
    c.Change(c.target(), Stat::ATK, -atk / 4, Effect{49});
    c.Change(c.target(), Stat::DEF, -atk / 4, Effect{49});
  }
}

void Skill_247(Cast c) {
  for (BMNumber ally : c.allies()) c.AddUses(ally, 1, Effect{42});
}

// Works inside the stat change: its holder's ATK cannot be lowered.
void Skill_248(Cast) {}

void Skill_249(Cast c) {
  // The target's SkillCount multiplies the hit: ATK 10 against a count of 4 gives 120.
  c.Damage(c.target(), c.self().ATK * 3 * c.SkillCount(c.target()), Earth, Effect{35});
}

// When hit.
void Skill_250(Cast c) { c.Change(c.user(), Stat::SPD, c.self().POW / 3, Effect{40}); }

void Skill_251(Cast c) { c.AddUses(c.target(), -1, Effect{47}); }

void Skill_252(Cast c) {
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::POW, c.of(ally).POW / 3, Effect{42});
}

void Skill_253(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.Change(ally, Stat::SPD, c.of(ally).POW / 3, Effect{40});
    // The SPD raise goes to every ally in the loop, the heal to Earth ones alone.
    if (c.Is(ally, Earth)) c.Heal(ally, c.of(ally).POW / 10, Effect{55});
  }
}

void Skill_254(Cast c) {
  const Amount damage = c.self().POW * 6;
  c.Damage(c.target(), damage, Fire, Effect{1});
  c.Damage(c.target(), damage, Fire, Effect{1});
}

void Skill_255(Cast c) {
  c.Heal(c.user(), c.self().POW * 2, Effect{57});
  c.Give(c.user(), Condition::Cover, Effect{52});
}

// Works inside the stat change: its holder's POW cannot be lowered.
void Skill_256(Cast) {}

void Skill_257(Cast c) {
  // Only the target's lead in ATK counts: 90 against 60 gives 30, and equal ATK gives 0.
  c.Damage(c.target(), c.of(c.target()).ATK - c.self().ATK, Dark, Effect{9});
}

void Skill_258(Cast c) { c.ChangeForRound(c.user(), Stat::DEF, c.self().DEF * 2, Effect{40}); }

void Skill_259(Cast c) {
  for (BMNumber ally : c.allies()) {
    if (c.Is(ally, Dark) || c.Is(ally, Earth)) continue;
    c.Change(ally, Stat::ATK, c.of(ally).POW / 2, Effect{43});
  }
}

void Skill_260(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.ChangeForRound(ally, Stat::ATK, c.of(ally).POW / 2, Effect{41});
  }
}

void Skill_261(Cast c) {
  c.Change(c.user(), Stat::ATK, c.self().POW / 2, Effect{43});
  c.Change(c.user(), Stat::DEF, c.self().POW / 2, Effect{43});
  c.Change(c.user(), Stat::SPD, c.self().POW / 2, Effect{43});
}

void Skill_262(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 12, Dark, Effect{14}); }

void Skill_263(Cast c) {
  // Both raises rest on SPD, which neither of them changes, so ATK and DEF are given the same
  // amount.
  c.Change(c.user(), Stat::ATK, c.self().SPD / 2, Effect{40});
  c.Change(c.user(), Stat::DEF, c.self().SPD / 2, Effect{40});
}

void Skill_264(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.ChangeForRound(ally, Stat::POW, c.of(ally).POW, Effect{40});
  }
}

void Skill_265(Cast c) {
  // Taken from the caster before the hit, so all four losses are equal: POW 50 gives -10 for each
  // stat.
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 2, Dark, Effect{4});
  c.Change(c.target(), Stat::POW, -pow / 5, Effect{49});
  c.Change(c.target(), Stat::ATK, -pow / 5, Effect{49});
  c.Change(c.target(), Stat::DEF, -pow / 5, Effect{49});
  c.Change(c.target(), Stat::SPD, -pow / 5, Effect{49});
}

void Skill_266(Cast c) {
  const Amount pow = c.self().POW;
  for (int time = 0; time < 2; ++time) {
    // One foe is drawn per pass and takes all four losses of that pass. Both passes may draw the
    // same foe, so with POW 80 a stat can be lowered by 10 twice.
    const BMNumber foe = c.RandomFoe();
    c.Change(foe, Stat::POW, -pow / 8, Effect{49});
    c.Change(foe, Stat::ATK, -pow / 8, Effect{49});
    c.Change(foe, Stat::DEF, -pow / 8, Effect{49});
    c.Change(foe, Stat::SPD, -pow / 8, Effect{49});
  }
}

void Skill_267(Cast c) {
  const Amount damage = c.self().ATK * 5;
  for (BMNumber foe : c.foes()) {
    // A foe loses SPD only where its POW exceeds the caster's: caster 50 against foe 80 gives -30,
    // while 50 against 40 would give +10 and is held at 0.
    const Amount loss = AtMostZero(c.self().POW - c.of(foe).POW);
    c.Damage(foe, damage, Water, Effect{17});
    c.Change(foe, Stat::SPD, loss, Effect{47});
  }
}

void Skill_268(Cast c) {
  // Leaving here keeps both calls below from touching a target that is not Dark.
  if (!c.Is(c.target(), Dark)) return;
  c.KeepRoundBoost(c.target(), Stat::ATK);
  c.ChangeForRound(c.target(), Stat::ATK, c.of(c.target()).POW * 2, Effect{44});
}

void Skill_269(Cast c) {
  const Amount damage = c.self().ATK * 8;
  c.Damage(c.target(), damage, Dark, Effect{4});
  if (c.Is(c.target(), Light)) c.Damage(c.target(), damage, Dark, Effect{4});
}

void Skill_270(Cast c) {
  const Amount atk = c.self().ATK;
  // With ATK 10 a Dark target gets a hit of 0, a Light one 100 twice through the next line, and
  // any other 100 once.
  c.Damage(c.target(), c.Is(c.target(), Dark) ? 0 : atk * 10, Dark, Effect{9});
  if (c.Is(c.target(), Light)) c.Damage(c.target(), atk * 10, Dark, Effect{9});
}

void Skill_271(Cast c) { c.ChangeForRound(c.target(), Stat::DEF, -c.self().POW, Effect{45}); }

void Skill_272(Cast c) {
  for (BMNumber ally : c.allies()) {
    // Both figures come from the ally's own POW: 60 gives +60 ATK and -30 DEF.
    c.Change(ally, Stat::ATK, c.of(ally).POW, Effect{43});
    c.Change(ally, Stat::DEF, -c.of(ally).POW / 2, Effect{48});
  }
}

void Skill_273(Cast c) {
  const Amount atk = c.self().ATK;
  for (int time = 0; time < 3; ++time) c.Change(c.RandomFoe(), Stat::HP, -atk, Effect{9});
}

void Skill_274(Cast c) {
  for (int hit = 0; hit < 3; ++hit) {
    // Picks which member of BattlerStats to read, anew for each hit. The amount then comes from
    // the foe's own stats and not the caster's: a foe with ATK 40, DEF 30 and SPD 20 gets 200, 150
    // or 100.
    const auto stat =
        c.Pick(std::array{&BattlerStats::ATK, &BattlerStats::DEF, &BattlerStats::SPD});
    const BMNumber foe = c.RandomFoe();
    c.Damage(foe, c.of(foe).*stat * 5, Earth, Effect{15});
  }
}

void Skill_275(Cast c) {
  c.Damage(c.target(), (c.self().ATK + c.self().POW) * 5, Light, Effect{13});
}

void Skill_276(Cast c) { c.ChangeForRound(c.target(), Stat::POW, -c.self().POW, Effect{49}); }

// After hitting.
void Skill_277(Cast c) { c.Change(c.other(), Stat::DEF, -c.self().ATK / 15, Effect{49}); }

// After hitting.
void Skill_278(Cast c) { c.PlainDamage(c.other(), c.self().ATK, Effect{10}); }

// At the end of each round.
void Skill_279(Cast c) { c.Damage(c.RandomFoe(), c.self().ATK * 3, Fire, Effect{14}); }

// At the end of each round.
void Skill_280(Cast c) { c.Change(c.user(), Stat::ATK, c.self().POW / 10, Effect{43}); }

}  // namespace happo
