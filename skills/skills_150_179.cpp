// Skills 150 to 179.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_150(Cast c) {
  // The user gains half of its POW as DEF before taking Cover; no other battler is touched.
  c.Change(c.user(), Stat::DEF, c.self().POW / 2, Effect{44});
  c.Give(c.user(), Condition::Cover, Effect{54});
}

void Skill_151(Cast c) {
  // The target's own SPD adds to the blow, so a quick target is dealt more: (20 + 30) * 5 = 250.
  c.Damage(c.target(), (c.self().ATK + c.of(c.target()).SPD) * 5, Earth, Effect{0});
}

void Skill_152(Cast c) {
  // The multiplier falls by 10 for each SkillCount of the user. With ATK 10 a count of 1 gives
  // 300, and a count of 4 gives 0.
  c.Damage(c.target(), c.self().ATK * (40 - 10 * c.SkillCount(c.user())), Earth, Effect{10});
}

void Skill_153(Cast c) {
  for (BMNumber foe : c.foes()) {
    c.Change(foe, Stat::DEF, AtMostZero(c.of(foe).POW / 4 - c.self().POW), Effect{49});
  }
  for (BMNumber ally : c.allies()) {
    // The user's own side pays too, but more lightly, since half of an ally's POW offsets the loss
    // against a quarter of a foe's. With POW 100 against the user's 60 an ally loses 10 and a foe
    // 35.
    c.Change(ally, Stat::DEF, AtMostZero(c.of(ally).POW / 2 - c.self().POW), Effect{49});
  }
}

void Skill_154(Cast c) {
  c.Damage(c.target(), (c.self().ATK + c.self().DEF) * 5, Earth, Effect{10});
}

// Only the target's DEF sets the damage, so a high DEF makes the blow heavier: DEF 15 gives 300.
void Skill_155(Cast c) { c.Damage(c.target(), c.of(c.target()).DEF * 20, Earth, Effect{15}); }

void Skill_156(Cast c) {
  c.Damage(c.target(), c.self().ATK * 3, Earth, Effect{31});
  // The weakness is to Fire although the blow itself is Earth.
  c.Give(c.target(), Condition::WeakFire, Effect{51});
}

void Skill_157(Cast c) {
  // Skill_157 to Skill_161 share this loop and differ only in the condition given and the effect
  // shown.
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostEarth, Effect{50});
}

void Skill_158(Cast c) {
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostDark, Effect{54});
}

void Skill_159(Cast c) {
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostFire, Effect{51});
}

void Skill_160(Cast c) {
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostLight, Effect{53});
}

void Skill_161(Cast c) {
  for (BMNumber ally : c.allies()) c.Give(ally, Condition::BoostWater, Effect{52});
}

void Skill_162(Cast c) {
  // The user pays half of its current HP first: 80 becomes a change of -40. The target's ATK is
  // then added to itself through ChangeForRound.
  c.Change(c.user(), Stat::HP, -c.self().HP / 2, Effect{35});
  c.ChangeForRound(c.target(), Stat::ATK, c.of(c.target()).ATK, Effect{42});
}

void Skill_163(Cast c) {
  for (int time = 0; time < 3; ++time) {
    // The ally is drawn once per pass so that all three gains reach the same one. POW is not
    // raised here, so an ally drawn again gains the same quarter.
    const BMNumber ally = c.RandomAlly();
    c.Change(ally, Stat::ATK, c.of(ally).POW / 4, Effect{43});
    c.Change(ally, Stat::DEF, c.of(ally).POW / 4, Effect{43});
    c.Change(ally, Stat::SPD, c.of(ally).POW / 4, Effect{43});
  }
}

void Skill_164(Cast c) {
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::DEF, c.of(ally).POW / 3, Effect{43});
}

void Skill_165(Cast c) {
  const Amount damage = c.self().ATK * 6;
  c.Damage(c.target(), damage, Earth, Effect{0});
  // SPD is compared after the first blow, and a tie brings no second one. Both blows use the
  // amount fixed above.
  if (c.of(c.target()).SPD < c.self().SPD) c.Damage(c.target(), damage, Earth, Effect{0});
}

// The one heal that reaches a fallen battler.
void Skill_166(Cast c) {
  c.Damage(c.target(), c.self().ATK * 40, Dark, Effect{19});
  // The heal follows only if the target is down after the blow, and it is measured by the target's
  // own POW: POW 30 gives 300.
  if (c.IsDown(c.target())) c.Heal(c.target(), c.of(c.target()).POW * 10, Effect{59});
}

void Skill_167(Cast c) {
  for (BMNumber battler : Everyone) {
    // Each battler on either side, the user included, trades by its own stats: DEF 40 loses 20,
    // and ATK 40 gains 20.
    c.Change(battler, Stat::DEF, -c.of(battler).DEF / 2, Effect{48});
    c.Change(battler, Stat::ATK, c.of(battler).ATK / 2, Effect{43});
  }
}

void Skill_168(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 5, Dark, Effect{19});
  // The cut is half of the user's POW as it was before the blow, not a share of the target's DEF.
  c.Change(c.target(), Stat::DEF, -pow / 2, Effect{49});
}

void Skill_169(Cast c) {
  for (int hit = 0; hit < 3; ++hit) {
    // ATK is read on every pass, so when the random ally turns out to be the user, its gain
    // already counts for the next blow.
    c.Damage(c.RandomFoe(), c.self().ATK * 2, Light, Effect{13});
    const BMNumber ally = c.RandomAlly();
    c.Change(ally, Stat::ATK, c.of(ally).POW / 8, Effect{43});
  }
}

void Skill_170(Cast c) {
  c.Damage(c.target(), c.self().ATK * 5, Light, Effect{13});
  // The blow falls on any target, but the stun is only for a Light one.
  if (c.Is(c.target(), Light)) c.Give(c.target(), Condition::Stun, Effect{53});
}

void Skill_171(Cast c) {
  const Amount damage = c.self().ATK * 7;
  c.Damage(c.target(), damage, Light, Effect{39});
  // A Light target is struck a second time with the same fixed amount: ATK 10 gives 70, then 70
  // more.
  if (c.Is(c.target(), Light)) c.Damage(c.target(), damage, Light, Effect{39});
}

void Skill_172(Cast c) {
  // The DEF cut comes before the blow here, the reverse of Skill_67. POW 40 against ATK 60 gives
  // -20 DEF and then a blow of 540.
  c.Change(c.target(), Stat::DEF, AtMostZero(c.of(c.target()).POW - c.self().ATK), Effect{45});
  c.Damage(c.target(), c.self().ATK * 9, Earth, Effect{5});
}

void Skill_173(Cast c) { c.OpenRift(); }

void Skill_174(Cast c) {
  // The target's POW is read before the heal, since a routine run on healing, such as Skill_1020,
  // may raise it. The gain is a fifth of the earlier value.
  const Amount target_pow = c.of(c.target()).POW;
  c.Heal(c.target(), c.self().POW / 2, Effect{57});
  c.Change(c.target(), Stat::POW, target_pow / 5, Effect{42});
}

void Skill_175(Cast c) {
  const Amount target_pow = c.of(c.target()).POW;
  c.Damage(c.target(), c.self().ATK * 4, Water, Effect{37});
  // The target is repaid for the blow: its ATK rises by its own POW as it stood beforehand.
  c.Change(c.target(), Stat::ATK, target_pow, Effect{42});
}

void Skill_176(Cast c) { c.Damage(c.target(), c.self().ATK * 15, Dark, Effect{0}); }

void Skill_177(Cast c) {
  // A Light target gets 0. For others each point of the target's POW takes off 15: ATK 30 against
  // POW 40 gives 900 - 600 = 300. Skill_178 mirrors this with Light blows and a Dark exception.
  c.Damage(c.target(), c.Is(c.target(), Light) ? 0 : c.self().ATK * 30 - c.of(c.target()).POW * 15,
           Dark, Effect{19});
}

void Skill_178(Cast c) {
  c.Damage(c.target(), c.Is(c.target(), Dark) ? 0 : c.self().ATK * 30 - c.of(c.target()).POW * 15,
           Light, Effect{18});
}

void Skill_179(Cast c) {
  // A target that is not Earth still goes through both Change calls, with an amount of 0. An Earth
  // target gains its own POW on ATK and SPD alike.
  c.Change(c.target(), Stat::ATK, c.Is(c.target(), Earth) ? c.of(c.target()).POW : 0, Effect{40});
  c.Change(c.target(), Stat::SPD, c.Is(c.target(), Earth) ? c.of(c.target()).POW : 0, Effect{40});
}

}  // namespace happo
