// Skills 1001 to 1025, of monsters that only fusion makes.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_1001(Cast c) {
  // Each foe loses half of the user's POW, not half of its own.
  for (BMNumber foe : c.foes()) c.Change(foe, Stat::POW, -c.self().POW / 2, Effect{47});
}

void Skill_1002(Cast c) {
  const Amount pow = c.self().POW;
  for (BMNumber foe : c.foes()) {
    c.Change(foe, Stat::DEF, -pow / 10, Effect{47});
    c.Give(foe, Condition::WeakEarth, Effect{52});
  }
}

void Skill_1003(Cast c) {
  // The draws are independent and the blows halve each time, so a foe drawn three times is dealt
  // 16 + 8 + 4 = 28 times ATK.
  c.Damage(c.RandomFoe(), c.self().ATK * 16, Light, Effect{0});
  c.Damage(c.RandomFoe(), c.self().ATK * 8, Light, Effect{0});
  c.Damage(c.RandomFoe(), c.self().ATK * 4, Light, Effect{0});
}

void Skill_1004(Cast c) {
  // ATK must be read before the user's own gain, or the blows would profit from it. With ATK 50
  // and POW 100 each blow is 300; read afterwards, ATK 70 would make it 420.
  const Amount atk = c.self().ATK;
  c.Change(c.user(), Stat::ATK, c.self().POW / 5, Effect{41});
  for (BMNumber foe : c.foes()) c.Damage(foe, atk * 6, Fire, Effect{31});
}

// At the end of each round.
void Skill_1005(Cast c) { c.Give(c.user(), Condition::Cover, Effect{54}); }

// PlainDamage takes no element, unlike the Damage calls elsewhere.
void Skill_1006(Cast c) { c.PlainDamage(c.target(), c.self().ATK * 15, Effect{10}); }

// At the start of each round.
void Skill_1007(Cast c) { c.Give(c.user(), Condition::GuardEarth, Effect{50}); }

// Works inside the stat change: its holder refuses them all.
void Skill_1008(Cast) {}

// At the start and the end of each round, when hit and after hitting.
void Skill_1009(Cast c) { c.Change(c.user(), Stat::ATK, c.self().POW / 50, Effect{40}); }

// The sides are the screen's, whoever uses it.
void Skill_1010(Cast c) {
  for (BMNumber enemy : EnemySide) {
    // Only this side has an exception: a Fire battler is passed over here, while the loop below
    // makes no element check.
    if (!c.Is(enemy, Fire)) c.Give(enemy, Condition::Stun, Effect{52});
  }
  for (BMNumber monster : PlayerSide) c.Give(monster, Condition::Stun, Effect{52});
}

// When hit.
void Skill_1011(Cast c) {
  const Amount pow = c.self().POW;
  c.Give(c.other(), Condition::WeakFire, Effect{51});
  c.Change(c.user(), Stat::ATK, pow / 10, Effect{41});
}

// POW, not ATK, sets the loss, and HP is lowered through Change: POW 20 takes 60.
void Skill_1012(Cast c) { c.Change(c.target(), Stat::HP, -c.self().POW * 3, Effect{9}); }

void Skill_1013(Cast c) {
  const Amount damage = c.self().ATK * 5;
  // POW is held from before the blows, which may set off routines that lower it. Each ally's gain
  // is therefore a third of the starting value.
  const Amount pow = c.self().POW;
  for (BMNumber foe : c.foes()) c.Damage(foe, damage, Dark, Effect{4});
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::POW, pow / 3, Effect{44});
}

void Skill_1014(Cast c) {
  // The two conditions go to opposite ends: WeakLight to the target, BoostLight to the user. No
  // damage is dealt.
  c.Give(c.target(), Condition::WeakLight, Effect{53});
  c.Give(c.user(), Condition::BoostLight, Effect{53});
}

void Skill_1015(Cast c) {
  const Amount atk = c.self().ATK;
  // Six draws with one held ATK; a foe drawn each time would be dealt 36 times ATK.
  for (int hit = 0; hit < 6; ++hit) c.Damage(c.RandomFoe(), atk * 6, Light, Effect{13});
}

void Skill_1016(Cast c) { c.Give(c.user(), Condition::ImmuneEarth, Effect{50}); }

void Skill_1017(Cast c) {
  for (BMNumber foe : c.foes()) {
    // The loss is worked out once per foe because POW is among the stats lowered; computing it
    // again for SPD would start from the reduced POW. A foe with POW 10 against 50 loses 30 - 50 =
    // -20 on each stat, and one with at least a third of the user's POW loses nothing.
    const Amount loss = AtMostZero(c.of(foe).POW * 3 - c.self().POW);
    c.Change(foe, Stat::ATK, loss, Effect{39});
    c.Change(foe, Stat::DEF, loss, Effect{39});
    c.Change(foe, Stat::POW, loss, Effect{39});
    c.Change(foe, Stat::SPD, loss, Effect{39});
  }
}

void Skill_1018(Cast c) {
  // The heal depends on the user's POW alone, so each ally is offered the same amount.
  const Amount heal = c.self().POW * 2;
  for (BMNumber ally : c.allies()) c.Heal(ally, heal, Effect{57});
}

// When healed.
void Skill_1019(Cast c) { c.PlainHeal(c.user(), c.self().POW / 2, Effect{59}); }

// When healed.
void Skill_1020(Cast c) {
  // SPD is not changed here, so ATK and POW both rise by the same fifth: SPD 50 gives 10 to each.
  const Amount spd = c.self().SPD;
  c.Change(c.user(), Stat::ATK, spd / 5, Effect{43});
  c.Change(c.user(), Stat::POW, spd / 5, Effect{43});
}

void Skill_1021(Cast c) {
  const Amount pow = c.self().POW;
  // The SPD loss strikes the user's own side too; only the Revive below is kept for allies.
  for (BMNumber battler : Everyone) c.Change(battler, Stat::SPD, -pow * 3, Effect{47});
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::Revive, Effect{52});
}

void Skill_1022(Cast c) {
  for (BMNumber battler : Everyone) {
    // Foes gain as well, each by half of its own POW.
    c.Change(battler, Stat::ATK, c.of(battler).POW / 2, Effect{44});
  }
}

void Skill_1023(Cast c) {
  c.Heal(c.target(), c.self().POW * 2, Effect{58});
  // The heal goes to the target but Cover goes to the user.
  c.Give(c.user(), Condition::Cover, Effect{53});
}

void Skill_1024(Cast c) {
  const Amount pow = c.self().POW;
  for (BMNumber ally : c.allies()) c.Heal(ally, pow, Effect{55});
  // The extra heal for Earth allies waits until every ally has had the first one. An Earth ally is
  // healed by POW twice in all, another ally once.
  for (BMNumber ally : c.allies()) {
    if (c.Is(ally, Earth)) c.Heal(ally, pow, Effect{55});
  }
}

// When hit.
void Skill_1025(Cast c) { c.Heal(c.user(), c.self().POW / 10, Effect{58}); }

}  // namespace happo
