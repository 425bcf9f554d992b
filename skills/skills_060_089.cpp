// Skills 60 to 89.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

// The target loses as much POW as the user has, while the user's own POW stays as it is.
void Skill_60(Cast c) { c.Change(c.target(), Stat::POW, -c.self().POW, Effect{47}); }

void Skill_61(Cast c) {
  // POW is read once, so the three cuts are of equal size even if the user's POW changes in
  // between. With POW 40 each cut is 20. The foe is drawn anew each time, so one foe may take more
  // than one cut.
  const Amount pow = c.self().POW;
  for (int time = 0; time < 3; ++time) {
    c.Change(c.RandomFoe(), Stat::POW, -pow / 2, Effect{49});
  }
}

void Skill_62(Cast c) {
  // HP is lowered here as a stat change, not through Damage, so no element is passed.
  for (BMNumber foe : c.foes()) c.Change(foe, Stat::HP, -c.self().ATK, Effect{37});
}

void Skill_63(Cast c) {
  const BMNumber ally = c.RandomAlly();
  // The gain must be fixed before the changes because POW is itself one of the stats raised. An
  // ally with POW 90 gets 30 on all four; reading POW again for SPD would give 120 / 3 = 40.
  const Amount gain = c.of(ally).POW / 3;
  c.Change(ally, Stat::ATK, gain, Effect{44});
  c.Change(ally, Stat::DEF, gain, Effect{44});
  c.Change(ally, Stat::POW, gain, Effect{44});
  c.Change(ally, Stat::SPD, gain, Effect{44});
}

// ATK and SPD count equally: ATK 20 and SPD 30 make (20 + 30) * 5 = 250.
void Skill_64(Cast c) { c.Damage(c.target(), (c.self().ATK + c.self().SPD) * 5, Water, Effect{5}); }

void Skill_65(Cast c) { c.Change(c.target(), Stat::HP, -c.self().ATK - c.self().POW, Effect{15}); }

void Skill_66(Cast c) { c.Change(c.user(), Stat::DEF, c.self().POW, Effect{42}); }

void Skill_67(Cast c) {
  // DEF is taken before the blow, so the cut is half of what the target had when the skill began,
  // whatever the blow sets off.
  const Amount target_def = c.of(c.target()).DEF;
  c.Damage(c.target(), c.self().ATK * 5, Water, Effect{2});
  c.Change(c.target(), Stat::DEF, -target_def / 2, Effect{47});
}

void Skill_68(Cast c) {
  // ATK is read before the heal, since a heal can set off a routine such as Skill_1020 that raises
  // its holder's ATK. The user's own damage then rests on the earlier value.
  const Amount atk = c.self().ATK;
  c.Heal(c.target(), c.self().POW + c.of(c.target()).POW, Effect{55});
  c.Damage(c.user(), atk * 2, Earth, Effect{45});
}

void Skill_69(Cast c) {
  c.Damage(c.target(), c.self().ATK, Earth, Effect{5});
  // The strong blow comes only if the target is down after the weak one, and it goes to a random
  // foe. With ATK 10 that is 10 first, then 300.
  if (c.IsDown(c.target())) c.Damage(c.RandomFoe(), c.self().ATK * 30, Earth, Effect{0});
}

void Skill_70(Cast c) {
  // Three separate draws, each reading ATK afresh. The blows halve from 8 to 4 to 2 times ATK, so
  // their order decides which foe gets the heaviest.
  c.Damage(c.RandomFoe(), c.self().ATK * 8, Earth, Effect{0});
  c.Damage(c.RandomFoe(), c.self().ATK * 4, Earth, Effect{0});
  c.Damage(c.RandomFoe(), c.self().ATK * 2, Earth, Effect{0});
}

void Skill_71(Cast c) {
  const Amount atk = c.self().ATK;
  // The user pays a fifth of the amount aimed at the target; both come from the ATK held above.
  c.Damage(c.target(), atk * 25, Light, Effect{13});
  c.Damage(c.user(), atk * 5, Light, Effect{13});
}

void Skill_72(Cast c) {
  for (BMNumber ally : c.allies()) c.Change(ally, Stat::ATK, c.of(ally).POW / 3, Effect{43});
}

void Skill_73(Cast c) {
  // The target's POW works against the blow: ATK 50 against POW 30 gives 300 - 120 = 180.
  const Amount damage = c.self().ATK * 6 - c.of(c.target()).POW * 4;
  // What Damage returns, not the amount asked for, feeds both the heal and the ATK gain. A return
  // of 180 heals 180 and adds 36 ATK.
  const Amount drained = c.Damage(c.target(), damage, Light, Effect{18});
  c.Heal(c.user(), drained, Effect{58});
  c.Change(c.user(), Stat::ATK, drained / 5, Effect{43});
}

void Skill_74(Cast c) {
  c.Damage(c.target(), c.self().ATK, Earth, Effect{0});
  // Unlike Skill_67, DEF is read after the blow, and the cut goes through ChangeForRound instead
  // of Change.
  c.ChangeForRound(c.target(), Stat::DEF, -c.of(c.target()).DEF / 2, Effect{45});
}

void Skill_75(Cast c) {
  // POW and damage are both fixed before any blow, so the user takes the same amount as the target
  // and the later ATK gain does not depend on either blow.
  const Amount pow = c.self().POW;
  const Amount damage = c.self().ATK * 2;
  c.Damage(c.target(), damage, Fire, Effect{31});
  c.Damage(c.user(), damage, Fire, Effect{31});
  c.Change(c.user(), Stat::ATK, pow, Effect{41});
}

void Skill_76(Cast c) {
  const Amount pow = c.self().POW;
  c.Damage(c.target(), c.self().ATK * 8, Earth, Effect{5});
  c.Change(c.user(), Stat::SPD, pow / 2, Effect{40});
}

void Skill_77(Cast c) {
  const Amount pow = c.self().POW;
  const Amount atk = c.self().ATK;
  c.Damage(c.target(), atk * 20, Fire, Effect{6});
  // The price is what ATK exceeds half of POW by: POW 100 and ATK 80 give 50 - 80 = -30. Both
  // lines use the held values, so lowering ATK first does not alter the DEF loss. AtMostZero keeps
  // a high POW from turning the price into a gain.
  c.Change(c.user(), Stat::ATK, AtMostZero(pow / 2 - atk), Effect{46});
  c.Change(c.user(), Stat::DEF, AtMostZero(pow / 2 - atk), Effect{46});
}

void Skill_78(Cast c) {
  const Amount atk = c.self().ATK;
  c.Damage(c.RandomFoe(), atk * 5, Water, Effect{27});
  // This is a second draw, so the DEF loss may fall on another foe than the blow did. The number
  // is kept so that the POW read and the DEF changed belong to the same foe: POW 30 against ATK 50
  // gives 10 - 50 = -40.
  const BMNumber foe = c.RandomFoe();
  c.Change(foe, Stat::DEF, AtMostZero(c.of(foe).POW / 3 - c.self().ATK), Effect{47});
}

void Skill_79(Cast c) { c.Heal(c.target(), c.self().POW, Effect{57}); }

// When hit.
void Skill_80(Cast c) { c.PlainDamage(c.other(), c.self().ATK, Effect{39}); }

void Skill_81(Cast c) {
  const Amount atk = c.self().ATK;
  for (int hit = 0; hit < 2; ++hit) c.Damage(c.RandomFoe(), atk * 7, Dark, Effect{0});
}

void Skill_82(Cast c) {
  // Both the target's POW and ATK are taken off: 20 * 13 - 50 - 30 = 180.
  c.Damage(c.target(), c.self().ATK * 13 - c.of(c.target()).POW - c.of(c.target()).ATK, Water,
           Effect{2});
}

void Skill_83(Cast c) {
  c.Damage(c.target(), c.self().ATK * 20, Water, Effect{11});
  // The second blow falls on the user's own side, at half the strength of the first.
  c.Damage(c.RandomAlly(), c.self().ATK * 10, Water, Effect{11});
}

void Skill_84(Cast c) {
  const Amount atk = c.self().ATK;
  // Both ATK values are taken before the blow, so the DEF loss below compares the two as they
  // stood at the start. Only a Fire target suffers it: 40 / 2 - 50 = -30.
  const Amount target_atk = c.of(c.target()).ATK;
  c.Damage(c.target(), atk * 9, Water, Effect{12});
  if (c.Is(c.target(), Fire)) {
    c.Change(c.target(), Stat::DEF, AtMostZero(target_atk / 2 - atk), Effect{47});
  }
}

void Skill_85(Cast c) {
  for (BMNumber ally : c.allies()) {
    c.Change(ally, Stat::ATK, c.of(ally).POW / 6, Effect{43});
    c.Change(ally, Stat::SPD, c.of(ally).POW / 6, Effect{43});
  }
}

void Skill_86(Cast c) {
  const Amount damage = c.self().ATK * 8;
  c.Damage(c.RandomFoe(), damage, Dark, Effect{14});
  // The count runs after the first blow, so a foe felled by it adds a blow. A battler felled
  // during the loop also adds one if its turn in Everyone is still to come, but those already
  // passed are not looked at again.
  for (BMNumber battler : Everyone) {
    if (c.IsDown(battler)) c.Damage(c.RandomFoe(), damage, Dark, Effect{14});
  }
}

void Skill_87(Cast c) {
  const Amount atk = c.self().ATK;
  const Amount pow = c.self().POW;
  // One draw serves both the blow and the DEF loss, in contrast to Skill_78. With POW 100 and ATK
  // 60 the loss is 20 - 60 = -40.
  const BMNumber foe = c.RandomFoe();
  c.Damage(foe, atk * 30, Fire, Effect{5});
  c.Change(foe, Stat::DEF, AtMostZero(pow / 5 - atk), Effect{45});
  c.Give(c.user(), Condition::Stun, Effect{50});
}

void Skill_88(Cast c) {
  c.Damage(c.RandomFoe(), c.self().ATK, Water, Effect{12});
  // The user's whole DEF is added once more through ChangeForRound, so 40 asks for another 40.
  // Skill_89 does the same with Change.
  c.ChangeForRound(c.user(), Stat::DEF, c.self().DEF, Effect{40});
}

void Skill_89(Cast c) { c.Change(c.user(), Stat::DEF, c.self().DEF, Effect{44}); }

}  // namespace happo
