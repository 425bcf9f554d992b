// Skills 1026 to 1050, of monsters that only fusion makes.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_1026(Cast c) {
  // One POW value serves the whole second loop, so each ally gets the same ATK gain: POW 50 gives
  // 10.
  const Amount pow = c.self().POW;
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostLight, Effect{53});
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::ATK, pow / 5, Effect{43});
}

void Skill_1027(Cast c) { c.Damage(c.target(), c.self().ATK * 10, Light, Effect{18}); }

void Skill_1028(Cast c) {
  // POW is read before the blows, so whatever they set off cannot change the size of the closing
  // heal.
  const Amount pow = c.self().POW;
  const Amount damage = c.self().ATK * 5;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Dark, Effect{39});
  c.Heal(c.user(), pow / 10, Effect{59});
}

void Skill_1029(Cast c) {
  const Amount damage = c.self().ATK * 20;
  // The damage carries no element, and each foe is dealt the same 20 times ATK.
  for (BMNumber foe : c.foes()) c.PlainDamage(foe, damage, Effect{23});
}

// The sides are the screen's, whoever uses it.
void Skill_1030(Cast c) {
  for (BMNumber enemy : EnemySide) {
    // This has the same shape as Skill_1010 but passes over Water battlers on the enemy side. The
    // player side has no exception.
    if (!c.Is(enemy, Water)) c.Give(enemy, Condition::Stun, Effect{35});
  }
  for (BMNumber monster : PlayerSide) c.Give(monster, Condition::Stun, Effect{35});
}

// At the start of each round.
void Skill_1031(Cast c) {
  // The blows grow with POW, not ATK. The value is held so that the user is dealt the same amount
  // as the foe: POW 20 gives 200 to each.
  const Amount pow = c.self().POW;
  c.Damage(c.RandomFoe(), pow * 10, Dark, Effect{19});
  c.Damage(c.user(), pow * 10, Dark, Effect{19});
}

void Skill_1032(Cast c) {
  const Amount pow = c.self().POW;
  c.Give(c.target(), Condition::Stun, Effect{54});
  // The loss is five times the user's POW, whatever SPD the target has: POW 20 takes 100.
  c.Change(c.target(), Stat::SPD, -pow * 5, Effect{14});
}

void Skill_1033(Cast c) { c.Damage(c.target(), c.self().ATK * 20, Earth, Effect{0}); }

// After hitting.
void Skill_1034(Cast c) { c.Change(c.user(), Stat::POW, c.self().POW / 10, Effect{38}); }

void Skill_1035(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 6; ++hit) {
    const BMNumber foe = c.RandomFoe();
    // A draw that falls on an Earth foe is spent without a blow and without drawing again. Six is
    // therefore the upper limit on blows, and a side made up of Earth foes takes none.
    if (!c.Is(foe, Earth)) c.Damage(foe, atk * 3, Earth, Effect{5});
  }
}

void Skill_1036(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 6; ++hit) {
    const BMNumber foe = c.RandomFoe();
    // Water foes are passed over here, though the blow's element is still Earth. As in Skill_1035,
    // a passed-over draw is lost.
    if (!c.Is(foe, Water)) c.Damage(foe, atk * 3, Earth, Effect{5});
  }
}

void Skill_1037(Cast c) {
  // The user's POW must be held because the loop raises it when it reaches the user. POW 50 gives
  // -10 ATK and +10 POW to each battler; read afresh, those after the user would get 60 / 5 = 12.
  const Amount pow = c.self().POW;
  for (BMNumber battler : Everyone) {
    c.Change(battler, Stat::ATK, -pow / 5, Effect{37});
    c.Change(battler, Stat::POW, pow / 5, Effect{37});
  }
}

// When hit.
void Skill_1038(Cast c) {
  // The DEF gain is small but comes each time the routine runs: POW 100 adds 5.
  const Amount pow = c.self().POW;
  c.Give(c.user(), Condition::Cover, Effect{50});
  c.Change(c.user(), Stat::DEF, pow / 20, Effect{40});
}

void Skill_1039(Cast c) {
  // The blow weakens as the user's SkillCount rises. With ATK 10 a count of 1 gives 10 * 40 = 400,
  // a count of 4 gives 100, and a count of 5 brings it to 0.
  c.Damage(c.RandomFoe(), c.self().ATK * (50 - 10 * c.SkillCount(c.user())), Earth, Effect{11});
}

void Skill_1040(Cast c) {
  c.Heal(c.target(), c.self().POW / 5, Effect{58});
  // Revive goes to the same target that was healed, not to the user.
  c.Give(c.target(), Condition::Revive, Effect{53});
}

void Skill_1041(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 7, Dark, Effect{19});
  // The second blow uses POW in place of ATK, with the value held from before the first. ATK 30
  // and POW 20 give 210, then 140.
  c.Damage(c.target(), pow * 7, Dark, Effect{19});
}

void Skill_1042(Cast c) {
  // As in Skill_1037, POW is held because the loop raises the user's own POW along with the
  // others. Here SPD is what each battler gives up.
  const Amount pow = c.self().POW;
  for (BMNumber battler : Everyone) {
    c.Change(battler, Stat::SPD, -pow / 5, Effect{37});
    c.Change(battler, Stat::POW, pow / 5, Effect{37});
  }
}

// When hit.
void Skill_1043(Cast c) { c.PlainDamage(c.other(), c.self().POW, Effect{19}); }

void Skill_1044(Cast c) { c.Damage(c.target(), c.self().ATK * 20, Dark, Effect{0}); }

void Skill_1045(Cast c) {
  c.Damage(c.target(), c.self().ATK * 8, Earth, Effect{46});
  // ATK is read after the blow, and half of it comes off the target's DEF: ATK 40 takes 20.
  c.Change(c.target(), Stat::DEF, -c.self().ATK / 2, Effect{46});
}

// At the start of each round.
void Skill_1046(Cast c) {
  const Amount atk = c.self().ATK;
  c.Give(c.user(), Condition::ImmuneLight, Effect{53});
  // The loss is a fifth of the current ATK, so it shrinks from round to round: 100 falls to 80,
  // then to 64.
  c.Change(c.user(), Stat::ATK, -atk / 5, Effect{48});
}

// At the start of the battle.
void Skill_1047(Cast c) {
  // The gain is fixed first because POW is raised before SPD. POW 50 gives 10 to all four stats,
  // where a fresh read for SPD would give 12.
  const Amount gain = c.self().POW / 5;
  c.Change(c.user(), Stat::ATK, gain, Effect{43});
  c.Change(c.user(), Stat::DEF, gain, Effect{43});
  c.Change(c.user(), Stat::POW, gain, Effect{43});
  c.Change(c.user(), Stat::SPD, gain, Effect{43});
}

// At the start of the battle.
void Skill_1048(Cast c) {
  // One draw is kept so that all four losses fall on the same foe. The loss is already negative
  // here: POW 50 gives -10.
  const BMNumber foe = c.RandomFoe();
  const Amount loss = -c.self().POW / 5;
  c.Change(foe, Stat::ATK, loss, Effect{43});
  c.Change(foe, Stat::DEF, loss, Effect{43});
  c.Change(foe, Stat::POW, loss, Effect{43});
  c.Change(foe, Stat::SPD, loss, Effect{43});
}

void Skill_1049(Cast c) {
  const Amount atk = c.self().ATK;
  // A target that is not Dark takes no blow at all, yet the user's ATK is still set to 1 below.
  if (c.Is(c.target(), Dark)) c.Damage(c.target(), atk * 999, Light, Effect{20});
  c.Fix(c.user(), Stat::ATK, 1, Effect{48});
}

void Skill_1050(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 12; ++hit) {
    const BMNumber foe = c.RandomFoe();
    // Twelve draws at 1 times ATK each. Those that fall on a Light foe are spent without a blow.
    if (!c.Is(foe, Light)) c.Damage(foe, atk, Earth, Effect{5});
  }
}

}  // namespace happo
