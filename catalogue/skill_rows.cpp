// How each skill is aimed, counted and described. What it does is its routine in skills/.
//
// In a description a bare stat is the user's own, and 対象の marks the stat of whoever the step
// lands on. Damage is of the skill's own element unless the description names another.
#include "catalogue/db.h"

namespace happo {
namespace {

using enum Element;
using Aim = SkillType;
using Kind = SkillAutoCategory;

// One constant row for each skill is split by field into six tables, so its aim, uses and wording
// can be looked up without running the skill. The descriptions are put together at compile time
// from plain literals and the macros below, and no code here reads the figures in them. Unlimited
// fills the uses column for the skills that fire by themselves and for the normal attack. It is
// EmptyMarker, the same constant as NormalAttack, so treat it as a marker to test for and not as a
// count to subtract from.
constexpr int Unlimited = UnlimitedUses;

// A row is filled by position, seven values in the order below. Element, aim and kind are three
// different enums, so swapping two of them does not compile, but id and uses are both plain int,
// and name and info are both text, so an exchange of those would compile. Elements can be written
// bare because of the using enum above. Aim and Kind keep their prefix: both have a Passive, and
// the bare word would be ambiguous. Row 1 reads as id 1, 兜割り, Earth, aimed at an enemy, 5 uses,
// kind Single, then the text.
struct SkillRow {
  // Ids run from 0 to 280, then from 1001 to 1050, and the normal attack, 999, comes last. That is
  // the order of SkillIDs in ids.h and not ascending order. The first 281 ids equal their position
  // in Rows; after that the two part, as position 281 holds id 1001 and position 331 holds 999. An
  // id is therefore no index into Rows. It is also the number of the monster kind that brings the
  // skill, so giving a row another number hands the skill to another kind.
  int id;
  // A label for the player and not a key, because two skills can share it. 冥府の呪詛 is the name of
  // both 21 and 204. As described, 21 is aimed at one enemy, has 5 uses and strikes three times,
  // while 204 takes no target, has 3 uses and strikes a random enemy once. Code that must tell
  // skills apart has to go by id.
  std::string_view name;
  // Decides how a description that names no element is to be read, so check the text when changing
  // it. Row 14 says only "damage" and means Light because this field is Light; change the field
  // and the same words mean something else. Other rows name their own: 30 is a Light skill that
  // deals Earth damage, 6 is Earth and deals Fire, and 12 and 13 are Light and deal Dark. There
  // the field does not give the element of the damage. Skills that deal no damage have an element
  // as well, such as 16, which raises POW.
  Element element;
  // Tells what the skill is aimed at, which is not the same as whom it reaches. NoTarget covers
  // very different cases: 2 strikes all enemies, 8 a random one, 17 raises the whole party, 23
  // acts on the user, and 186 may strike any monster on either side, the user included. Party is
  // found in 157 to 161, yet 17 reaches the whole party without it. A skill aimed at one enemy can
  // touch others too: 50 also harms its user and 83 a random ally. For the real reach, go by the
  // description and the routine.
  Aim aim;
  // The number of uses a skill starts with, which the descriptions call SP. It is 1 to 10, or
  // Unlimited in the rows with Aim::Passive and in the normal attack. It counts uses and not
  // strikes: 43 strikes six times per use, so its 5 uses make 30 strikes. By their texts 143, 213
  // and 247 add 1 and 251 takes 1 away, so a skill with 5 here can stand at 6 or 4 in battle. The
  // adding skills are described as not adding to skills that add, which keeps them from feeding
  // one another.
  int uses;
  // A row has one kind even where the skill does several things, so it is a choice and cannot be
  // worked out from the other fields. 36 strikes all enemies and heals the party, and is All; 10
  // heals and raises DEF, and is Heal; 74 harms and lowers DEF, and is Debuff; 75 is aimed at an
  // enemy, yet is Buff. Passive here does not mean that the skill fires by itself: 143 is Passive
  // but aimed at an ally, with 5 uses, and its text says that tactics do not use it. Aim::Passive
  // is the test for a skill that fires by itself.
  Kind kind;
  // Words for the player; the formulas in brackets are not evaluated here. The routine works out
  // its own result, so a change of balance has to be made in both places. To read one, take row
  // 19, [ATK × 10 - 対象のPOW × 5]: a user with ATK 100 against a target with POW 40 gives 1000 - 200
  // = 800, before DEF and the like lessen it. A percentage is a share of the stat before it, so
  // [POW 50%] is 20 for a user with POW 40. Each step has its own line, ended by a line break
  // inside the literal.
  std::string_view info;
};

// Macros, so that they join the literals around them.
#define RAISE "<color=#ff4500>上昇</color>"
// A word stem wrapped in a colour tag, so the sentence can go on after it. Row 1 ends with it and
// reads "[ATK 20%] 減少", while row 239 puts しない behind it to say that SPD does not fall. It serves
// for stats, for HP in rows such as 62 and for the force of an attack in 219. The macro adds no
// space, so the literal before it has to end with one where a gap is wanted. The closing tag
// belongs to the macro: without it the colour would run on into the text that follows.
#define LOWER "<color=#00bfff>減少</color>"
// Marks HP that is given back, while a stat that goes up takes RAISE; row 10 uses both, HEAL for
// the HP line and RAISE for the DEF line. Like the other two coloured words it can stand anywhere
// in a sentence: 166 goes on with して蘇らせる, and 1019 opens its sentence with it, straight after
// PASSIVE, then ends with it again. HP that is set to a value is not marked, as in 98, where the
// user's own HP becomes 1.
#define HEAL "<color=#adff2f>回復</color>"
// A heading on a line of its own. The line break is part of the macro, so the literal after it
// begins with the condition, and row 80 reads as the heading followed by 攻撃を受けた時 on the next line.
// It opens the text of the rows with Aim::Passive and is only wording: a new skill of this sort
// also needs Aim::Passive, Unlimited and Kind::Passive in its own fields. Row 143 has
// Kind::Passive without the heading, since it is aimed at an ally and has uses to spend.
#define PASSIVE "【自動発動】\n"

// Remarks that many descriptions end with. They are where the player learns what a condition does.
#define ON_GUARD "\n※[鉄壁] はその属性で受けるダメージが半分になる"
// Opens with its own line break, so it is joined straight to the end of the last sentence; a break
// there as well would leave an empty line. "That element" in the remark is the one named in 【】 in
// the main text, so the two belong together: Dark in row 35, Earth in 1016, Light in 1046. The
// promise goes further than ON_GUARD's: of 100 damage of the element, 鉄壁 lets 50 through and 無敵
// lets 0 through. Damage of other elements is not covered by either remark.
#define ON_IMMUNE "\n※[無敵] はその属性で受けるダメージが0になる"
// The reverse of ON_GUARD: 100 damage of the named element becomes 200. The condition sits on the
// one who is struck, and any attack of that element fits the wording, not just the skill that gave
// it. Row 100 gives the Fire weakness, so a Fire skill used afterwards by an ally is what gains
// from it. The element named need not be the one the row strikes with: 156 deals Earth damage and
// leaves a weakness to Fire. The remark is also used in a skill that answers an attack, 1011,
// where the attacker gets the weakness.
#define ON_WEAK "\n※[弱点] はその属性で受けるダメージが2倍になる"
// Looks like ON_WEAK but works from the other side: this one doubles damage dealt by its holder,
// the other doubles damage taken. Rows 157 to 161 give it to the whole party, one row for each
// element, and 1014 gives it to the user alone. Where a skill gives both, as 228, 245 and 1014 do,
// the two remarks follow in the order of the effects, weakness first. Each remark states its own
// factor, and neither says what the two make together.
#define ON_BOOST "\n※[強化] はその属性で与えるダメージが2倍になる"
// Names no element, unlike the four remarks above, so it fits any skill that gives 守護. In the rows
// that end with it the user takes the condition on itself, whether the skill is used, as in 12,
// 150 and 255, or fires by itself, at the start of a round in 183, at its end in 1005 and after
// being attacked in 1038. Row 13 has a remark of its own about a fallen ally; that one is written
// first, and this general one closes the text.
#define ON_COVER "\n※[守護] は味方への攻撃を代わりに受ける"
// What is lost is one action, the next one, and not a whole round. The remark does not say who is
// stunned, so the main text must: 146 stuns the target, 87 and 198 stun the user as the price of a
// strong attack, 106 stuns both, and 1010 and 1030 stun the party and the enemies outside one
// element. Some rows stun under a condition, which also belongs in the main text, as in 138, where
// the target's DEF has to be lower than the user's ATK.
#define ON_STUN "\n※[行動不能] は次の行動を1回休む"
// Two limits are stated: it works once, and the monster stands up with 1 HP, whatever its maximum.
// This differs from the revival in 166, which acts on a target already fallen and restores [対象のPOW
// × 10], so 400 HP for a target with POW 40. The condition has to be given before the fall.
// Standing at 1 HP is also what row 241 asks for, whose attacks are described as three times as
// strong at that point. In 199 and 200 the remark follows the coloured word of the last step
// directly.
#define ON_REVIVE "\n※[復活] は倒れた時に1度だけHP1で立ち上がる"
// For skills that take HP away directly and so say LOWER where others speak of damage. In row 62 a
// user with ATK 100 takes 100 HP from each enemy, whatever its DEF or element. Row 273 puts the
// remark after the line that says the step is done three times, so it holds for all three. It is
// not the wording for 1006 and 1029: those deal damage, and their own remark speaks of element and
// conditions and leaves DEF out.
#define UNREDUCED "\n※DEFや属性で軽減されない"
// The opposite of UNREDUCED, for damage reckoned from the target's current HP, where the figure
// alone would promise too much. Against a target with 1000 HP, row 33 shows 1000, row 34 shows 500
// and row 187 shows 3000, and without the remark 33 would read as a certain kill. The figure is
// what goes in before DEF and the rest are applied. Compare 202, which takes a quarter of the
// user's own HP, 250 of 1000, and carries UNREDUCED: there the figure is what is lost.
#define REDUCED "\n※実際のダメージは、DEFなどで大きく軽減される"

// clang-format off
constexpr SkillRow Rows[] = {
//   id  name                element aim            uses       kind
  {   0, "スラッシュ",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10] ダメージ"},
  {   1, "兜割り",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "対象のDEFを [ATK 20%] " LOWER},
  {   2, "アローレイン",     Earth, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 4] ダメージ"},
  {   3, "ダークボルト",     Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 15 - 対象のPOW × 5] ダメージ"},
  {   4, "鎧はがし",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のDEFを [ATK 50%] " LOWER},
  {   5, "居合",             Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のSPDを [POW 25%] " RAISE},
  {   6, "大振り",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 12] 炎属性ダメージ\n"
         "自身のSPDを [SPD 20%] " LOWER},
  {   7, "疾風棍",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [SPD × 10] ダメージ"},
  {   8, "なで斬り",         Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 15] ダメージ"},
  {   9, "黒い旋風",         Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 2] ダメージ\n"
         "敵全体のDEFを [ATK ÷ 6] " LOWER},
  {  10, "王の号令",         Light, Aim::NoTarget, 5,         Kind::Heal,
         "味方全体のHPを [対象のPOW] " HEAL "\n"
         "味方全体のDEFを [POW ÷ 8] " RAISE},
  {  11, "風まかせ",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 2] ダメージ\n"
         "自身のATK・DEF・SPDを [POW 25%] " RAISE},
  {  12, "騎士の誓い",       Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 2] 闇属性ダメージ\n"
         "自身に [守護] を与える" ON_COVER},
  {  13, "加護の祈り",       Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 2] 闇属性ダメージ\n"
         "ランダムな味方1体のDEFを [対象のPOW 50%] " RAISE "\n"
         "自身に [守護] を与える\n"
         "※倒れた味方が選ばれると、DEFは上がらない" ON_COVER},
  {  14, "ホーリーエッジ",   Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10] ダメージ"},
  {  15, "マジックミサイル", Light, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 20 - 対象のPOW × 5] ダメージ"},
  {  16, "精神統一",         Light, Aim::Ally,     5,         Kind::Buff,
         "味方1体のPOWを [対象のPOW] " RAISE},
  {  17, "鼓舞の舞",         Water, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のATK・DEF・POW・SPDを [対象のPOW 25%] " RAISE},
  {  18, "捨て身斬り",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ\n"
         "自身のDEF・SPDを [ATK - POW 50%] " LOWER},
  {  19, "ファイアボール",   Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10 - 対象のPOW × 5] ダメージ\n"
         "対象のATKを [POW 50%] " LOWER},
  {  20, "アイスニードル",   Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10 - 対象のPOW × 5] ダメージ\n"
         "対象のDEFを [POW 50%] " LOWER},
  {  21, "冥府の呪詛",       Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 6 - 対象のPOW × 2] ダメージを3回"},
  {  22, "墓守の灯",         Light, Aim::Ally,     4,         Kind::Buff,
         "味方1体に [復活] を与える" ON_REVIVE},
  {  23, "永遠の王",         Light, Aim::NoTarget, 4,         Kind::Buff,
         "自身に [復活] を与える" ON_REVIVE},
  {  24, "気迫の一撃",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7] ダメージ\n"
         "※対象のPOWが自身より低いと2倍"},
  {  25, "足払い",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のDEF・SPDを [ATK 25%] " LOWER},
  {  26, "皇帝の裁き",       Dark,  Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 15 - 対象のPOW × 6] ダメージ"},
  {  27, "大渦",             Water, Aim::NoTarget, 2,         Kind::All,
         "敵全体に [ATK × 2] ダメージ\n"
         "敵全体のDEFを [POW 50%] " LOWER},
  {  28, "人魚の歌",         Water, Aim::Ally,     5,         Kind::Heal,
         "味方1体のHPを [POW + 対象のPOW] " HEAL "\n"
         "対象のATK・DEF・POWを [対象のPOW 20%] " RAISE},
  {  29, "からみ蔦",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 4] ダメージ\n"
         "対象のATK・DEF・SPDを [POW 20%] " LOWER},
  {  30, "落雷",             Light, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 40 - 対象のPOW × 25] 地属性ダメージ"},
  {  31, "蛇炎の瞳",         Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 40 - 対象のPOW × 30] ダメージ"},
  {  32, "心の闇",           Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "対象のPOWを [POW 20%] " LOWER},
  {  33, "死の宣告",         Dark,  Aim::Enemy,    7,         Kind::Single,
         "敵1体に [対象の現在HP] ダメージ" REDUCED},
  {  34, "魂の収穫",         Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [対象の現在HP 50%] ダメージ" REDUCED},
  {  35, "天使の盾",         Light, Aim::Ally,     5,         Kind::Buff,
         "味方1体に [無敵【闇】] を与える" ON_IMMUNE},
  {  36, "光槍の雨",         Light, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 3] ダメージ\n"
         "味方全体のHPを [対象のPOW 10%] " HEAL},
  {  37, "聖剣の恵み",       Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のHPを [POW 50%] " HEAL},
  {  38, "祝福の刃",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 3] ダメージ\n"
         "自身のATK・POWを [POW 20%] " RAISE},
  {  39, "闇討ち三連",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 3] ダメージを与え、DEFを [POW 10%] " LOWER "\n"
         "これを3回行う"},
  {  40, "蹂躙",             Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7] ダメージ\n"
         "※対象のHPが自身より少ないと2倍"},
  {  41, "呪縛の鎖",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 2] ダメージ\n"
         "対象のDEF・SPDを [ATK 20% + POW 20%] " LOWER},
  {  42, "骨つぶて",         Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK] ダメージを3回"},
  {  43, "乱れ撃ち",         Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 2] ダメージを6回"},
  {  44, "粉雪",             Water, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 2] ダメージ\n"
         "敵全体のSPDを [POW ÷ 8] " LOWER},
  {  45, "月夜の目覚め",     Dark,  Aim::NoTarget, 5,         Kind::Heal,
         "自身のHPを [POW] " HEAL "\n"
         "自身のATK・POW・SPDを [POW 20%] " RAISE},
  {  46, "石こん棒",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 9] ダメージ\n"
         "対象のSPDが自身より高いと、対象のSPDを [ATK 50%] " LOWER},
  {  47, "鉤爪の足止め",     Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 4] ダメージ\n"
         "対象のSPDを [SPD 50%] " LOWER},
  {  48, "影走り",           Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 9] ダメージ\n"
         "対象のDEFを [SPD 10%] " LOWER},
  {  49, "禁呪",             Dark,  Aim::NoTarget, 1,         Kind::Random,
         "ランダムな敵1体のHPを [対象の現在HP 25%] にする"},
  {  50, "魔剣の代償",       Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ\n"
         "自身に [ATK × 2] ダメージ"},
  {  51, "嘆きの声",         Dark,  Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK] ダメージ\n"
         "敵全体のDEFを [POW - 対象のPOW 50%] " LOWER},
  {  52, "凍える怨念",       Water, Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 2] 闇属性ダメージ\n"
         "敵全体のSPDを [POW - 対象のPOW 50%] " LOWER},
  {  53, "上げ潮",           Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のATKを [POW 20%] " RAISE},
  {  54, "明鏡止水",         Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のPOWを [POW 20%] " RAISE},
  {  55, "満月の光",         Light, Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK × 40 - 対象のPOW × 15] ダメージ\n"
         "※光属性の敵にはダメージ0"},
  {  56, "日蝕",             Dark,  Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK × 40 - 対象のPOW × 15] ダメージ\n"
         "※闇属性の敵にはダメージ0"},
  {  57, "かみ砕く",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 9] ダメージ\n"
         "対象のDEFを [ATK 10%] " LOWER},
  {  58, "影縫い",           Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のSPDを [ATK 50%] " LOWER},
  {  59, "スミの幕",         Water, Aim::NoTarget, 5,         Kind::Debuff,
         "敵全体のDEFを [POW 10%] " LOWER "\n"
         "味方全体に [鉄壁【炎】] を与える" ON_GUARD},
  {  60, "しびれる触手",     Water, Aim::Enemy,    5,         Kind::Debuff,
         "敵1体のPOWを [POW] " LOWER},
  {  61, "魔眼",             Dark,  Aim::NoTarget, 5,         Kind::Debuff,
         "ランダムな敵のPOWを [POW 50%] " LOWER "\n"
         "これを3回行う"},
  {  62, "締めつけ",         Water, Aim::NoTarget, 3,         Kind::All,
         "敵全体のHPを [ATK] " LOWER UNREDUCED},
  {  63, "吉夢",             Dark,  Aim::NoTarget, 5,         Kind::Buff,
         "ランダムな味方1体のATK・DEF・POW・SPDを [対象のPOW ÷ 3] " RAISE},
  {  64, "アクアジェット",   Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [(ATK + SPD) × 5] ダメージ"},
  {  65, "猛毒の胞子",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体のHPを [ATK + POW] " LOWER UNREDUCED},
  {  66, "殻にこもる",       Water, Aim::NoTarget, 5,         Kind::Buff,
         "自身のDEFを [POW] " RAISE},
  {  67, "甲羅かじり",       Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のDEFを [対象のDEF 50%] " LOWER},
  {  68, "おすそわけ",       Earth, Aim::Ally,     5,         Kind::Heal,
         "味方1体のHPを [POW + 対象のPOW] " HEAL "\n"
         "自身に [ATK × 2] ダメージ"},
  {  69, "血の匂い",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK] ダメージ\n"
         "対象が倒れていれば、ランダムな敵に [ATK × 30] ダメージ"},
  {  70, "三段鎌",           Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 8] [ATK × 4] [ATK × 2] ダメージを順に与える"},
  {  71, "閃光突進",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 25] ダメージ\n"
         "自身に [ATK × 5] ダメージ"},
  {  72, "商売繁盛",         Light, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のATKを [対象のPOW ÷ 3] " RAISE},
  {  73, "生命吸収",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 6 - 対象のPOW × 4] ダメージ\n"
         "自身のHPを [与えたダメージ] " HEAL "\n"
         "自身のATKを [与えたダメージ 20%] " RAISE},
  {  74, "しびれ毒針",       Earth, Aim::Enemy,    5,         Kind::Debuff,
         "敵1体に [ATK] ダメージ\n"
         "このROUNDの間、対象のDEFを [対象のDEF 50%] " LOWER},
  {  75, "火だるま",         Fire,  Aim::Enemy,    5,         Kind::Buff,
         "敵1体と自身に [ATK × 2] ダメージ\n"
         "自身のATKを [POW] " RAISE},
  {  76, "追い風キック",     Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のSPDを [POW 50%] " RAISE},
  {  77, "オーバーヒート",   Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ\n"
         "自身のATK・DEFを [ATK - POW 50%] " LOWER},
  {  78, "誘いの灯",         Water, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 5] ダメージ\n"
         "ランダムな敵のDEFを [ATK - 対象のPOW ÷ 3] " LOWER},
  {  79, "滋養のしずく",     Water, Aim::Ally,     5,         Kind::Heal,
         "味方1体のHPを [POW] " HEAL},
  {  80, "毒株",             Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手に [ATK] ダメージ"},
  {  81, "だまし討ち",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 7] ダメージを2回"},
  {  82, "水圧弾",           Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 13 - 対象のATK - 対象のPOW] ダメージ"},
  {  83, "暴れ波",           Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ\n"
         "ランダムな味方1体に [ATK × 10] ダメージ"},
  {  84, "火消しの牙",       Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 9] ダメージ\n"
         "対象が炎属性なら、対象のDEFを [ATK - 対象のATK 50%] " LOWER},
  {  85, "夜明けの一声",     Dark,  Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のATK・SPDを [対象のPOW ÷ 6] " RAISE},
  {  86, "不吉の前ぶれ",     Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 8] ダメージ\n"
         "倒れている敵・味方1体につき、もう1回攻撃する"},
  {  87, "猪突猛進",         Fire,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 30] ダメージ\n"
         "対象のDEFを [ATK - POW 20%] " LOWER "\n"
         "自身に [行動不能] を与える" ON_STUN},
  {  88, "甲羅の構え",       Water, Aim::NoTarget, 5,         Kind::Buff,
         "ランダムな敵に [ATK] ダメージ\n"
         "このROUNDの間、自身のDEFを [DEF] " RAISE},
  {  89, "硬化",             Earth, Aim::NoTarget, 2,         Kind::Buff,
         "自身のDEFを [DEF] " RAISE},
  {  90, "ぽかぽか",         Light, Aim::NoTarget, 2,         Kind::Buff,
         "自身のPOWを [POW] " RAISE},
  {  91, "守りのハサミ",     Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "自身のDEFを [POW 50%] " RAISE},
  {  92, "闘魂ビンタ",       Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "自身のATKを [POW 50%] " RAISE},
  {  93, "闇の三つ牙",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 5] ダメージを3回"},
  {  94, "凶兆の導き",       Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体のHPを [対象のDEF] " LOWER UNREDUCED},
  {  95, "脱力のトゲ",       Water, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手のATKを [POW ÷ 8] " LOWER},
  {  96, "天駆ける蹄",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 4] ダメージ\n"
         "味方全体のSPDを [攻撃した敵のPOW 20%] " RAISE},
  {  97, "野火",             Fire,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 4] ダメージ\n"
         "※地属性の敵には2回、水属性の敵にはダメージ0"},
  {  98, "命の灯火",         Fire,  Aim::Ally,     5,         Kind::Heal,
         "味方1体のHPを [対象のPOW × 10] " HEAL "\n"
         "自身のHPを1にする"},
  {  99, "力写し",           Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [対象のATK × 7] ダメージ\n"
         "自身のATKを [POW ÷ 3] " RAISE},
  { 100, "油まき",           Fire,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK] ダメージ\n"
         "敵全体に [弱点【炎】] を与える" ON_WEAK},
  { 101, "水びたし",         Water, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK] ダメージ\n"
         "敵全体に [弱点【水】] を与える" ON_WEAK},
  { 102, "紅蓮の蹴り",       Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 15] ダメージ\n"
         "※炎属性の敵には [ATK] ダメージ"},
  { 103, "蒼海の矢",         Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 15] ダメージ\n"
         "※水属性の敵には [ATK] ダメージ"},
  { 104, "粉砕",             Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 13] ダメージ\n"
         "対象のDEFが自身のATKより低いと、対象のDEFを [ATK - 対象のPOW 20%] " LOWER},
  { 105, "死闘",             Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7]、自身に [ATK × 3] ダメージ\n"
         "どちらかが倒れるまで、最大5回くり返す"},
  { 106, "頭突き",           Fire,  Aim::Enemy,    3,         Kind::Single,
         "敵1体に [ATK × 10] ダメージ\n"
         "対象と自身に [行動不能] を与える" ON_STUN},
  { 107, "ものまね",         Dark,  Aim::Enemy,    5,         Kind::Buff,
         "自身のATK・DEF・POW・SPDを、敵1体と同じ値にする"},
  { 108, "終焉の気配",       Dark,  Aim::NoTarget, 1,         Kind::Debuff,
         "敵全体のATK・DEF・SPDを [POW - 対象のPOW] " LOWER},
  { 109, "溶解液",           Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のATKを [対象のATK 50%] " LOWER},
  { 110, "心を焼く火",       Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のPOWを [対象のPOW 50%] " LOWER},
  { 111, "何が出るかな",     Light, Aim::NoTarget, 10,        Kind::Random,
         "次のどれか1つが起こる\n"
         "ランダムな敵に [ATK × 15] ダメージ\n"
         "敵全体に [ATK × 5] ダメージ\n"
         "ランダムな味方1体のATKを [対象のPOW] " RAISE "\n"
         "味方全体のHPを [対象のPOW × 3] " HEAL},
  { 112, "バブルガード",     Water, Aim::Ally,     5,         Kind::Buff,
         "このROUNDの間、味方1体のDEFを [対象のDEF] " RAISE},
  { 113, "再生の炎",         Fire,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 3] ダメージ\n"
         "味方全体のHPを [対象のPOW 10%] " HEAL},
  { 114, "瘴気の息",         Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体のDEFを [POW 10%] " LOWER "\n"
         "その後、敵全体に [ATK × 3] ダメージ"},
  { 115, "鬼の勢い",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "自身のATK・SPDを [POW 10%] " RAISE},
  { 116, "黒鬼の鉄槌",       Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ\n"
         "自身のATK・SPDを [ATK 5%] " LOWER},
  { 117, "鬼神の金棒",       Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 25] ダメージ\n"
         "自身に [ATK × 5] ダメージ\n"
         "自身のATKを [ATK 10%] " LOWER},
  { 118, "獅子奮迅",         Earth, Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × 25] ダメージ"},
  { 119, "森の怒り",         Earth, Aim::NoTarget, 2,         Kind::All,
         "敵全体に [ATK × 9] ダメージ"},
  { 120, "大地震",           Earth, Aim::NoTarget, 2,         Kind::All,
         "敵全体に [ATK × 12] ダメージ\n"
         "※地属性の敵には当たらない"},
  { 121, "白か黒か",         Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 30] ダメージ\n"
         "※50%の確率で [ATK] ダメージになる"},
  { 122, "悪魔の契約",       Dark,  Aim::Ally,     2,         Kind::Buff,
         "味方1体のATK・DEF・SPDを [POW] " RAISE "\n"
         "対象のHPを1にする"},
  { 123, "天変地異",         Earth, Aim::NoTarget, 5,         Kind::All,
         "自身を含む敵・味方全体に [ATK × 5] ダメージ"},
  { 124, "絶叫",             Dark,  Aim::NoTarget, 5,         Kind::All,
         "自身を含む敵・味方全体に [ATK × 15] ダメージ"},
  { 125, "二連砕き",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 4] ダメージを与え、DEFを [ATK 10%] " LOWER "\n"
         "これを2回行う"},
  { 126, "太陽の讃歌",       Light, Aim::NoTarget, 5,         Kind::Buff,
         "闇属性以外の味方全体のATKを [対象のPOW 50%] " RAISE},
  { 127, "絆の一撃",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [味方全体のATK合計 × 3] ダメージ\n"
         "味方全体のATKを [ATK 10%] " RAISE},
  { 128, "負けん気",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 3] 地属性ダメージ\n"
         "対象のATKが自身より高いと、自身のATKを [POW] " RAISE},
  { 129, "星の讃歌",         Light, Aim::NoTarget, 5,         Kind::Buff,
         "闇属性以外の味方全体のPOWを [対象のPOW 50%] " RAISE},
  { 130, "奉納の舞",         Light, Aim::Enemy,    5,         Kind::Debuff,
         "敵1体のDEFを [POW - 対象のPOW] " LOWER "\n"
         "下げた分だけ、ランダムな味方1体のATKを" RAISE},
  { 131, "神殿の合唱",       Light, Aim::NoTarget, 3,         Kind::All,
         "敵全体に [味方全体のATKとPOWの合計] ダメージ\n"
         "※闇属性の敵には当たらない"},
  { 132, "ギガトンパンチ",   Earth, Aim::Enemy,    1,         Kind::Single,
         "敵1体に [ATK × 30] ダメージ"},
  { 133, "マグマナックル",   Fire,  Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × 30] ダメージ\n"
         "※炎属性の敵には半分"},
  { 134, "からみつくトゲ",   Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手のSPDを [POW ÷ 8] " LOWER},
  { 135, "惑わしの香り",     Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手のPOWを [POW ÷ 8] " LOWER},
  { 136, "消化液",           Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手のDEFを [POW ÷ 8] " LOWER},
  { 137, "覚醒",             Light, Aim::NoTarget, 1,         Kind::Buff,
         "自身のATKを [POW × 2] " RAISE},
  { 138, "脳天打ち",         Earth, Aim::Enemy,    3,         Kind::Debuff,
         "敵1体に [ATK] ダメージ\n"
         "対象のDEFが自身のATKより低いと、[行動不能] を与える" ON_STUN},
  { 139, "悪夢の帳",         Dark,  Aim::NoTarget, 5,         Kind::Debuff,
         "光属性以外の敵全体のATK・SPDを [POW - 対象のPOW 10%] " LOWER},
  { 140, "死神の大鎌",       Dark,  Aim::NoTarget, 2,         Kind::Random,
         "ランダムな敵に [ATK × 25] 地属性ダメージ"},
  { 141, "月夜の滑空",       Water, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のSPDを [対象のPOW] " RAISE},
  { 142, "三つの願い",       Light, Aim::NoTarget, 10,        Kind::Buff,
         "ランダムな味方1体のATK・DEF・POWのどれかを [POW 50%] " RAISE "\n"
         "これを3回行う"},
  { 143, "ギフトボックス",   Light, Aim::Ally,     5,         Kind::Passive,
         "味方1体のHPを [対象のPOW 10%] " HEAL "\n"
         "対象の全スキルのSPを1増やす\n"
         "※SPを増やすスキルのSPは増えない\n"
         "※戦術では使用されない"},
  { 144, "名状しがたい顔",   Dark,  Aim::Enemy,    1,         Kind::Debuff,
         "敵1体のPOWを1にする\n"
         "※ステータスの保護を無視する"},
  { 145, "侵食",             Dark,  Aim::Enemy,    5,         Kind::Debuff,
         "敵1体のDEFを [POW - 対象のPOW 50%] " LOWER "\n"
         "対象に [その値 × 5] ダメージ"},
  { 146, "金縛り",           Dark,  Aim::Enemy,    1,         Kind::Debuff,
         "敵1体に [ATK × 4] ダメージ\n"
         "対象に [行動不能] を与える" ON_STUN},
  { 147, "いたずら",         Dark,  Aim::NoTarget, 10,        Kind::Debuff,
         "ランダムな敵1体のATK・DEF・POWのどれかを [POW] " LOWER},
  { 148, "シャドウフレア",   Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 20 - 対象のPOW × 5] ダメージ\n"
         "※光属性の敵にはダメージ0"},
  { 149, "さまよう刃",       Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND開始時、ランダムな敵に [ATK × 3] ダメージ"},
  { 150, "空飛ぶ盾",         Dark,  Aim::NoTarget, 5,         Kind::Buff,
         "自身のDEFを [POW 50%] " RAISE "\n"
         "自身に [守護] を与える" ON_COVER},
  { 151, "カウンター",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [(ATK + 対象のSPD) × 5] ダメージ"},
  { 152, "単機能特化",       Earth, Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × (40 - 所持スキル数 × 10)] ダメージ"},
  { 153, "錆びの雨",         Earth, Aim::NoTarget, 5,         Kind::Debuff,
         "敵全体のDEFを [POW - 対象のPOW 25%] " LOWER "\n"
         "味方全体のDEFを [POW - 対象のPOW 50%] " LOWER},
  { 154, "シールドバッシュ", Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [(ATK + DEF) × 5] ダメージ"},
  { 155, "鎧通し",           Earth, Aim::Enemy,    3,         Kind::Single,
         "敵1体に [対象のDEF × 20] ダメージ"},
  { 156, "火種うつし",       Fire,  Aim::Enemy,    6,         Kind::Debuff,
         "敵1体に [ATK × 3] 地属性ダメージ\n"
         "対象に [弱点【炎】] を与える" ON_WEAK},
  { 157, "地の素",           Earth, Aim::Party,    5,         Kind::Buff,
         "味方全体に [強化【地】] を与える" ON_BOOST},
  { 158, "闇の素",           Dark,  Aim::Party,    5,         Kind::Buff,
         "味方全体に [強化【闇】] を与える" ON_BOOST},
  { 159, "炎の素",           Fire,  Aim::Party,    5,         Kind::Buff,
         "味方全体に [強化【炎】] を与える" ON_BOOST},
  { 160, "光の素",           Light, Aim::Party,    5,         Kind::Buff,
         "味方全体に [強化【光】] を与える" ON_BOOST},
  { 161, "水の素",           Water, Aim::Party,    5,         Kind::Buff,
         "味方全体に [強化【水】] を与える" ON_BOOST},
  { 162, "命の水",           Water, Aim::Ally,     5,         Kind::Buff,
         "自身のHPを [現在HP 50%] " LOWER "\n"
         "このROUNDの間、味方1体のATKを [対象のATK] " RAISE},
  { 163, "角の祝福",         Light, Aim::NoTarget, 3,         Kind::Buff,
         "ランダムな味方1体のATK・DEF・SPDを [対象のPOW 25%] " RAISE "\n"
         "これを3回行う"},
  { 164, "家内安全",         Light, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のDEFを [対象のPOW ÷ 3] " RAISE},
  { 165, "返しの牙",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 6] ダメージ\n"
         "対象のSPDが自身より低いと、もう1回攻撃する"},
  { 166, "蘇生ショック",     Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 40] ダメージ\n"
         "対象が倒れていれば、HPを [対象のPOW × 10] " HEAL "して蘇らせる"},
  { 167, "狂乱の宴",         Light, Aim::NoTarget, 1,         Kind::Buff,
         "敵・味方全体のDEFを [対象のDEF 50%] " LOWER "\n"
         "敵・味方全体のATKを [対象のATK 50%] " RAISE},
  { 168, "毒の包帯",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のDEFを [POW 50%] " LOWER},
  { 169, "三面六臂",         Light, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 2] ダメージ\n"
         "ランダムな味方1体のATKを [対象のPOW ÷ 8] " RAISE "\n"
         "これを3回行う"},
  { 170, "目くらまし",       Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象が光属性なら、[行動不能] を与える" ON_STUN},
  { 171, "偽りの後光",       Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7] ダメージ\n"
         "対象が光属性なら、もう1回攻撃する"},
  { 172, "こじ開け",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体のDEFを [ATK - 対象のPOW] " LOWER "\n"
         "その後、対象に [ATK × 9] ダメージ"},
  { 173, "次元の裂目",       Dark,  Aim::NoTarget, 5,         Kind::Debuff,
         "このROUNDで次に行動するモンスターの行動を飛ばす\n"
         "※敵・味方を問わない"},
  { 174, "清めの水",         Water, Aim::Ally,     2,         Kind::Heal,
         "味方1体のHPを [POW 50%] " HEAL "\n"
         "対象のPOWを [対象のPOW 20%] " RAISE},
  { 175, "荒療治",           Water, Aim::Ally,     2,         Kind::Buff,
         "味方1体に [ATK × 4] ダメージ\n"
         "対象のATKを [対象のPOW] " RAISE},
  { 176, "迷宮の大斧",       Dark,  Aim::Enemy,    4,         Kind::Single,
         "敵1体に [ATK × 15] ダメージ"},
  { 177, "アビスゲート",     Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 30 - 対象のPOW × 15] ダメージ\n"
         "※光属性の敵にはダメージ0"},
  { 178, "ヘブンズレイ",     Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 30 - 対象のPOW × 15] ダメージ\n"
         "※闇属性の敵にはダメージ0"},
  { 179, "大地の芽吹き",     Earth, Aim::Ally,     5,         Kind::Buff,
         "味方1体のATK・SPDを [対象のPOW] " RAISE "\n"
         "※地属性の味方にのみ効果がある"},
  { 180, "火の芽吹き",       Fire,  Aim::Ally,     5,         Kind::Buff,
         "味方1体のATK・SPDを [対象のPOW] " RAISE "\n"
         "※炎属性の味方にのみ効果がある"},
  { 181, "水の芽吹き",       Water, Aim::Ally,     5,         Kind::Buff,
         "味方1体のATK・SPDを [対象のPOW] " RAISE "\n"
         "※水属性の味方にのみ効果がある"},
  { 182, "急所狙い",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 12] ダメージ\n"
         "50%の確率で、代わりに対象のHPを [ATK × 3] " LOWER},
  { 183, "あざ笑う",         Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND開始時、自身に [守護] を与える" ON_COVER},
  { 184, "九連撃",           Earth, Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK + SPD] ダメージを9回"},
  { 185, "地鳴りの太鼓",     Earth, Aim::Enemy,    5,         Kind::Buff,
         "敵1体に [(ATK + SPD) × 2] ダメージ\n"
         "地属性の味方全体のATKを [対象のPOW 50%] " RAISE},
  { 186, "見境なし",         Water, Aim::NoTarget, 5,         Kind::Random,
         "自身を含む敵・味方のどれか1体に [ATK × 30] ダメージ\n"
         "※倒れたモンスターが選ばれると不発"},
  { 187, "命吸いの根",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [対象の現在HP × 3] ダメージ" REDUCED},
  { 188, "光狩り",           Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 8] 地属性ダメージ\n"
         "※光属性の敵には2倍"},
  { 189, "灯消しの手",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 2] 地属性ダメージを6回\n"
         "※光属性の敵には2倍"},
  { 190, "魂砕き",           Dark,  Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × 30 - 対象のPOW × 15] ダメージ"},
  { 191, "引きずり込む",     Dark,  Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × 30 - 対象のSPD × 15] ダメージ"},
  { 192, "死者の祭り",       Dark,  Aim::NoTarget, 3,         Kind::Heal,
         "闇属性の味方全体のHPを [対象のPOW × 2] " HEAL "\n"
         "さらにATKを [対象のPOW 20%] " RAISE},
  { 193, "百鬼夜行",         Dark,  Aim::NoTarget, 3,         Kind::Buff,
         "闇属性の味方全体のATKを [対象のPOW 50%] " RAISE},
  { 194, "夢喰い",           Dark,  Aim::Enemy,    2,         Kind::Single,
         "敵1体に [ATK × 4] ダメージ\n"
         "対象のPOWを [POW] " LOWER},
  { 195, "魂すすり",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体のHPを [POW] " LOWER UNREDUCED},
  { 196, "狂戦士の呪い",     Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな味方1体のATKを [対象のATK × 3] " RAISE "\n"
         "対象のHPを1にする"},
  { 197, "弔い合戦",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "※倒れている味方1体につき3倍"},
  { 198, "暗黒爆発",         Dark,  Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 15] ダメージ\n"
         "自身に [行動不能] を与える" ON_STUN},
  { 199, "苔むす体",         Earth, Aim::NoTarget, 1,         Kind::Buff,
         "自身に [復活] を与える\n"
         "自身のDEFを [POW 25%] " RAISE ON_REVIVE},
  { 200, "消えぬ執念",       Fire,  Aim::NoTarget, 1,         Kind::Buff,
         "自身に [復活] を与える\n"
         "自身のATKを [POW 25%] " RAISE ON_REVIVE},
  { 201, "生贄の儀",         Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな味方1体に [(ATK - 対象のPOW) × 5] ダメージ\n"
         "ランダムな敵に [ATK × 20 - 対象のPOW × 10] ダメージ"},
  { 202, "死霊の手",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体のHPを [自身の現在HP 25%] " LOWER UNREDUCED},
  { 203, "口寄せ",           Dark,  Aim::Enemy,    5,         Kind::Debuff,
         "敵1体のDEF・POWを [POW - 対象のPOW 50%] " LOWER},
  { 204, "冥府の呪詛",       Dark,  Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK × 30 - 対象のPOW × 10] ダメージ"},
  { 205, "おそろい",         Dark,  Aim::Enemy,    1,         Kind::Debuff,
         "敵1体のHPを、自身の現在HPと同じ値にする\n"
         "※対象のHPが増えることもある"},
  { 206, "獄炎",             Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 25 - 対象のPOW × 5] ダメージ\n"
         "自身に [ATK × 5] ダメージ"},
  { 207, "炎の波",           Fire,  Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 7] ダメージ\n"
         "※左から順に、当たった敵のPOWの分だけ威力が落ちていく"},
  { 208, "煉獄の大河",       Fire,  Aim::NoTarget, 2,         Kind::All,
         "敵全体に [ATK × 10] ダメージ\n"
         "※左から順に、当たった敵のPOWの分だけ威力が落ちていく"},
  { 209, "つむじ風",         Earth, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 3] ダメージ\n"
         "味方全体のSPDを [対象のPOW ÷ 8] " RAISE},
  { 210, "砂嵐",             Earth, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 2] ダメージ\n"
         "敵全体のDEF・SPDを [対象のPOW 10%] " LOWER},
  { 211, "竜の血潮",         Fire,  Aim::NoTarget, 1,         Kind::Buff,
         "自身のATK・DEF・SPDを、それぞれ [POW 20%～100%] " RAISE},
  { 212, "鬼火の息",         Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 15] ダメージ\n"
         "※闇属性の敵にはダメージ0"},
  { 213, "鱗の贈り物",       Earth, Aim::Ally,     5,         Kind::Buff,
         "自身に [ATK × 2] ダメージ\n"
         "味方1体のDEFを [対象のPOW] " RAISE "\n"
         "対象が地属性なら、全スキルのSPを1増やす\n"
         "※SPを増やすスキルのSPは増えない"},
  { 214, "三本角の守り",     Earth, Aim::Ally,     5,         Kind::Buff,
         "味方1体のDEFを [POW] " RAISE},
  { 215, "威圧の咆哮",       Earth, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 2] ダメージ\n"
         "敵全体のATKを [ATK ÷ 8] " LOWER},
  { 216, "しっぽ打ち",       Earth, Aim::Enemy,    10,        Kind::Single,
         "敵1体に [ATK × 7] ダメージ"},
  { 217, "諸刃の牙",         Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃した時、相手に [ATK × 3]、自身に [ATK] の追加ダメージ"},
  { 218, "滅びの吐息",       Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND終了時、敵全体に [ATK - 対象のPOW] ダメージ"},
  { 219, "攻防一体",         Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受ける時、その威力を [ATK 10%] " LOWER},
  { 220, "腐れ牙",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のDEFを [POW 50%] " LOWER},
  { 221, "牙折り",           Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のATKを [POW 50%] " LOWER},
  { 222, "太古の叡智",       Light, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のATKを [対象のPOW 20%] " RAISE "\n"
         "さらに地属性の味方はDEF、それ以外はPOWを同じだけ" RAISE},
  { 223, "神罰",             Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7] ダメージ\n"
         "対象が闇属性なら、もう1回攻撃する"},
  { 224, "しぶき弾",         Water, Aim::NoTarget, 7,         Kind::Random,
         "ランダムな敵に [ATK × 12 - 対象のPOW] ダメージ"},
  { 225, "火の粉",           Fire,  Aim::Enemy,    7,         Kind::Single,
         "敵1体に [ATK × 10 - 対象のPOW] ダメージ"},
  { 226, "世界を呑む毒炎",   Fire,  Aim::Enemy,    1,         Kind::Single,
         "敵1体に [ATK × 40 - 対象のPOW × 10] ダメージ"},
  { 227, "ブレイズラッシュ", Fire,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 10 - 対象のPOW × 2] ダメージを3回\n"
         "※炎属性の敵にはダメージ0"},
  { 228, "焦熱領域",         Fire,  Aim::NoTarget, 1,         Kind::Debuff,
         "敵全体に [ATK + POW] ダメージ\n"
         "敵全体に [弱点【炎】] を与える\n"
         "味方全体に [強化【炎】] を与える" ON_WEAK ON_BOOST},
  { 229, "火山弾",           Fire,  Aim::NoTarget, 4,         Kind::Random,
         "ランダムな敵に [ATK × 20] ダメージ"},
  { 230, "邪蛇の眼光",       Fire,  Aim::Enemy,    5,         Kind::Debuff,
         "敵1体のATK・POWを [ATK 50%] " LOWER},
  { 231, "灼熱の爪",         Fire,  Aim::Enemy,    10,        Kind::Single,
         "敵1体に [ATK × 4] ダメージ\n"
         "対象のDEFを [ATK 25%] " LOWER},
  { 232, "恵みの雨",         Water, Aim::NoTarget, 3,         Kind::Heal,
         "水属性の味方全体のHPを [対象のPOW 50%] " HEAL "\n"
         "さらにATKを [対象のPOW 25%] " RAISE},
  { 233, "すくすく育つ",     Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND終了時、自身のATK・DEF・SPDを [POW 10%] " RAISE},
  { 234, "八岐の奔流",       Water, Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK × 2] ダメージを8回"},
  { 235, "海王の威圧",       Water, Aim::Enemy,    2,         Kind::Debuff,
         "敵1体のATK・DEF・SPDを、それぞれ [POW 20%～100%] " LOWER},
  { 236, "地殻変動",         Earth, Aim::NoTarget, 5,         Kind::All,
         "敵全体に [ATK × 7] ダメージ\n"
         "※地属性の敵には当たらない"},
  { 237, "万雷",             Light, Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 20 - 対象のPOW × 5] ダメージ\n"
         "ランダムな味方1体に [ATK × 10] ダメージ"},
  { 238, "爪・牙・尾",       Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] [ATK × 4] [ATK × 3] ダメージを順に与える"},
  { 239, "止まらぬ流れ",     Water, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のSPDは" LOWER "しない"},
  { 240, "魂の炎",           Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [POW × 10] ダメージ"},
  { 241, "封印解除",         Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のHPが1の時、攻撃の威力が3倍になる"},
  { 242, "熱波",             Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 5] ダメージ\n"
         "対象のATKを [POW - 対象のPOW 50%] " LOWER},
  { 243, "逆鱗",             Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、自身のATKを [POW 20%] " RAISE},
  { 244, "金剛の鱗",         Water, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のDEFは" LOWER "しない"},
  { 245, "深海領域",         Water, Aim::NoTarget, 1,         Kind::Debuff,
         "敵全体に [ATK + POW] ダメージ\n"
         "敵全体に [弱点【水】] を与える\n"
         "味方全体に [強化【水】] を与える" ON_WEAK ON_BOOST},
  { 246, "追い詰める",       Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "対象の残りHPが [対象のATK × 3] 未満なら、対象のATK・DEFを [ATK 25%] " LOWER},
  { 247, "悠久の時",         Water, Aim::NoTarget, 2,         Kind::Buff,
         "味方全体の全スキルのSPを1増やす\n"
         "※SPを増やすスキルのSPは増えない"},
  { 248, "折れぬ牙",         Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のATKは" LOWER "しない"},
  { 249, "多芸殺し",         Earth, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 3 × 対象の所持スキル数] ダメージ"},
  { 250, "しっぽ切り",       Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、自身のSPDを [POW ÷ 3] " RAISE},
  { 251, "忘却の水",         Water, Aim::Enemy,    3,         Kind::Debuff,
         "敵1体の全スキルのSPを1減らす"},
  { 252, "木の実の宴",       Earth, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のPOWを [対象のPOW ÷ 3] " RAISE},
  { 253, "若葉の風",         Earth, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のSPDを [対象のPOW ÷ 3] " RAISE "\n"
         "地属性の味方のHPを [対象のPOW 10%] " HEAL},
  { 254, "魂の鍛打",         Fire,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [POW × 6] ダメージを2回"},
  { 255, "番長の背中",       Water, Aim::NoTarget, 5,         Kind::Heal,
         "自身のHPを [POW × 2] " HEAL "\n"
         "自身に [守護] を与える" ON_COVER},
  { 256, "不動心",           Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のPOWは" LOWER "しない"},
  { 257, "下剋上",           Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [対象のATK - ATK] ダメージ"},
  { 258, "城壁の構え",       Earth, Aim::NoTarget, 3,         Kind::Buff,
         "このROUNDの間、自身のDEFを [DEF × 2] " RAISE},
  { 259, "極光の舞",         Light, Aim::NoTarget, 5,         Kind::Buff,
         "炎・水・光属性の味方全体のATKを [対象のPOW 50%] " RAISE},
  { 260, "情熱のダンス",     Fire,  Aim::NoTarget, 5,         Kind::Buff,
         "このROUNDの間、味方全体のATKを [対象のPOW 50%] " RAISE},
  { 261, "投薬実験",         Dark,  Aim::NoTarget, 1,         Kind::Buff,
         "自身のATK・DEF・SPDを [POW 50%] " RAISE},
  { 262, "骨かじり",         Dark,  Aim::NoTarget, 10,        Kind::Random,
         "ランダムな敵に [ATK × 12] ダメージ"},
  { 263, "助走",             Earth, Aim::NoTarget, 5,         Kind::Buff,
         "自身のATK・DEFを [SPD 50%] " RAISE},
  { 264, "8の字ダンス",      Earth, Aim::NoTarget, 5,         Kind::Buff,
         "このROUNDの間、味方全体のPOWを [対象のPOW] " RAISE},
  { 265, "衰弱の呪い",       Dark,  Aim::Enemy,    5,         Kind::Debuff,
         "敵1体に [ATK × 2] ダメージ\n"
         "対象のATK・DEF・POW・SPDを [POW 20%] " LOWER},
  { 266, "双頭の毒",         Dark,  Aim::NoTarget, 5,         Kind::Debuff,
         "ランダムな敵1体のATK・DEF・POW・SPDを [POW ÷ 8] " LOWER "\n"
         "これを2回行う"},
  { 267, "ホワイトアウト",   Water, Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 5] ダメージ\n"
         "敵全体のSPDを [対象のPOW - POW] " LOWER},
  { 268, "死者の舞踏",       Dark,  Aim::Ally,     5,         Kind::Buff,
         "このROUNDの間、味方1体のATKを [対象のPOW × 2] " RAISE "\n"
         "※闇属性の味方にのみ効果がある"},
  { 269, "天使殺し",         Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "対象が光属性なら、もう1回攻撃する"},
  { 270, "漆黒のくちばし",   Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10] ダメージ\n"
         "※光属性の敵には2回、闇属性の敵にはダメージ0"},
  { 271, "値切り倒し",       Earth, Aim::Enemy,    2,         Kind::Debuff,
         "このROUNDの間、敵1体のDEFを [POW] " LOWER},
  { 272, "妖精の粉",         Light, Aim::NoTarget, 5,         Kind::Buff,
         "味方全体のATKを [対象のPOW] " RAISE "\n"
         "味方全体のDEFを [対象のPOW 50%] " LOWER},
  { 273, "吸血の群れ",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵のHPを [ATK] " LOWER "\n"
         "これを3回行う" UNREDUCED},
  { 274, "拝借",             Earth, Aim::NoTarget, 10,        Kind::Random,
         "ランダムな敵に [対象のATK・DEF・SPDのどれか × 5] ダメージを3回"},
  { 275, "天使の矢",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [(ATK + POW) × 5] ダメージ"},
  { 276, "おどかす",         Dark,  Aim::Enemy,    5,         Kind::Debuff,
         "このROUNDの間、敵1体のPOWを [POW] " LOWER},
  { 277, "削り取る爪",       Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃した時、相手のDEFを [ATK ÷ 15] " LOWER},
  { 278, "追い打ち",         Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃した時、相手に [ATK] の追加ダメージ"},
  { 279, "飛び火",           Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND終了時、ランダムな敵に [ATK × 3] ダメージ"},
  { 280, "日々の鍛錬",       Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND終了時、自身のATKを [POW 10%] " RAISE "\n"
         "通常攻撃が [ATK × 6] ダメージになる"},
  {1001, "魅惑の歌声",       Water, Aim::NoTarget, 3,         Kind::Debuff,
         "敵全体のPOWを [POW 50%] " LOWER},
  {1002, "菌糸の侵略",       Earth, Aim::NoTarget, 5,         Kind::Debuff,
         "敵全体のDEFを [POW 10%] " LOWER "\n"
         "敵全体に [弱点【地】] を与える" ON_WEAK},
  {1003, "轟雷三閃",         Earth, Aim::NoTarget, 2,         Kind::Random,
         "ランダムな敵に [ATK × 16] [ATK × 8] [ATK × 4] 光属性ダメージを順に与える"},
  {1004, "蛇神の業火",       Fire,  Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 6] ダメージ\n"
         "自身のATKを [POW 20%] " RAISE},
  {1005, "堕天の翼",         Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND終了時、自身に [守護] を与える" ON_COVER},
  {1006, "八本棍",           Water, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 15] ダメージ\n"
         "※属性や状態による増減がなく、反撃も受けない"},
  {1007, "巌の体",           Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND開始時、自身に [鉄壁【地】] を与える" ON_GUARD},
  {1008, "永久凍結",         Water, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "自身のステータスは" RAISE "も" LOWER "もしない\n"
         "※ダメージや" HEAL "、値を書き換える効果は受ける"},
  {1009, "百獣の王",         Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUNDの開始時と終了時、攻撃した時、攻撃を受けた時、自身のATKを [POW 2%] " RAISE},
  {1010, "水神の大瀑布",     Water, Aim::NoTarget, 1,         Kind::Debuff,
         "炎属性以外の敵全体に [行動不能] を与える\n"
         "味方全体に [行動不能] を与える\n"
         "※誰が使っても、敵は画面の上側、味方は下側を指す" ON_STUN},
  {1011, "火蛇の鱗",         Fire,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手に [弱点【炎】] を与え、自身のATKを [POW 10%] " RAISE ON_WEAK},
  {1012, "ちいさな鎌",       Dark,  Aim::Enemy,    3,         Kind::Single,
         "敵1体のHPを [POW × 3] " LOWER UNREDUCED},
  {1013, "覇王の証明",       Dark,  Aim::NoTarget, 3,         Kind::Single,
         "敵全体に [ATK × 5] ダメージ\n"
         "味方全体のPOWを [POW ÷ 3] " RAISE},
  {1014, "神託の烙印",       Light, Aim::Enemy,    5,         Kind::Debuff,
         "敵1体に [弱点【光】] を与える\n"
         "自身に [強化【光】] を与える" ON_WEAK ON_BOOST},
  {1015, "破壊の舞踏",       Light, Aim::NoTarget, 1,         Kind::Random,
         "ランダムな敵に [ATK × 6] ダメージを6回"},
  {1016, "土除けの面",       Fire,  Aim::NoTarget, 5,         Kind::Buff,
         "自身に [無敵【地】] を与える" ON_IMMUNE},
  {1017, "万毒の王",         Dark,  Aim::NoTarget, 5,         Kind::Debuff,
         "敵全体のATK・DEF・POW・SPDを [POW - 対象のPOW × 3] " LOWER},
  {1018, "大盤振る舞い",     Water, Aim::NoTarget, 3,         Kind::Heal,
         "味方全体のHPを [POW × 2] " HEAL},
  {1019, "豊穣の舞",         Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE HEAL "を受けた時、さらに自身のHPを [POW 50%] " HEAL},
  {1020, "白金の脱皮",       Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE HEAL "を受けた時、自身のATK・POWを [SPD 20%] " RAISE},
  {1021, "氷の棺",           Water, Aim::NoTarget, 1,         Kind::Debuff,
         "敵・味方全体のSPDを [POW × 3] " LOWER "\n"
         "味方全体に [復活] を与える" ON_REVIVE},
  {1022, "武器の密売",       Dark,  Aim::NoTarget, 5,         Kind::Buff,
         "敵・味方全体のATKを [対象のPOW 50%] " RAISE},
  {1023, "猫の恩返し",       Light, Aim::Ally,     2,         Kind::Heal,
         "味方1体のHPを [POW × 2] " HEAL "\n"
         "自身に [守護] を与える" ON_COVER},
  {1024, "木漏れ日",         Earth, Aim::NoTarget, 4,         Kind::Heal,
         "味方全体のHPを [POW] " HEAL "\n"
         "※地属性の味方には2回"},
  {1025, "黄金の輝き",       Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、自身のHPを [POW 10%] " HEAL},
  {1026, "金運招来",         Light, Aim::NoTarget, 2,         Kind::Buff,
         "味方全体に [強化【光】] を与える\n"
         "味方全体のATKを [POW 20%] " RAISE ON_BOOST},
  {1027, "素朴な光",         Light, Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 10] ダメージ"},
  {1028, "鮮血の雨",         Dark,  Aim::NoTarget, 3,         Kind::All,
         "敵全体に [ATK × 5] ダメージ\n"
         "自身のHPを [POW 10%] " HEAL},
  {1029, "プリズムブレス",   Light, Aim::NoTarget, 1,         Kind::All,
         "敵全体に [ATK × 20] ダメージ\n"
         "※属性や状態による増減がなく、反撃も受けない"},
  {1030, "底なし沼",         Water, Aim::NoTarget, 1,         Kind::Debuff,
         "水属性以外の敵全体に [行動不能] を与える\n"
         "味方全体に [行動不能] を与える\n"
         "※誰が使っても、敵は画面の上側、味方は下側を指す" ON_STUN},
  {1031, "暴走",             Dark,  Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND開始時、ランダムな敵と自身に [POW × 10] ダメージ"},
  {1032, "堕落の子守唄",     Dark,  Aim::Enemy,    3,         Kind::Debuff,
         "敵1体に [行動不能] を与える\n"
         "対象のSPDを [POW × 5] " LOWER ON_STUN},
  {1033, "黒角の突撃",       Dark,  Aim::Enemy,    3,         Kind::Single,
         "敵1体に [ATK × 20] 地属性ダメージ"},
  {1034, "満ちる魔力",       Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃した時、自身のPOWを [POW 10%] " RAISE},
  {1035, "森の槍ぶすま",     Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 3] ダメージを6回\n"
         "※地属性の敵には当たらない"},
  {1036, "砂塵の槍",         Earth, Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK × 3] ダメージを6回\n"
         "※水属性の敵には当たらない"},
  {1037, "蕗の葉の下で",     Light, Aim::NoTarget, 5,         Kind::Debuff,
         "敵・味方全体のATKを [POW 20%] " LOWER "\n"
         "敵・味方全体のPOWを [POW 20%] " RAISE},
  {1038, "不退の盾",         Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、自身に [守護] を与え、DEFを [POW 5%] " RAISE ON_COVER},
  {1039, "リミッター解除",   Fire,  Aim::NoTarget, 3,         Kind::Random,
         "ランダムな敵に [ATK × (50 - 所持スキル数 × 10)] 地属性ダメージ"},
  {1040, "黄泉がえり",       Light, Aim::Ally,     2,         Kind::Heal,
         "味方1体のHPを [POW 20%] " HEAL "\n"
         "対象に [復活] を与える" ON_REVIVE},
  {1041, "魔女と猫の輪舞",   Dark,  Aim::Enemy,    5,         Kind::Single,
         "敵1体に [ATK × 7] ダメージ\n"
         "続けて [POW × 7] ダメージ"},
  {1042, "女王の茶会",       Light, Aim::NoTarget, 5,         Kind::Debuff,
         "敵・味方全体のSPDを [POW 20%] " LOWER "\n"
         "敵・味方全体のPOWを [POW 20%] " RAISE},
  {1043, "神鏡返し",         Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "攻撃を受けた時、相手に [POW] ダメージ"},
  {1044, "大魔導",           Dark,  Aim::Enemy,    3,         Kind::Single,
         "敵1体に [ATK × 20] ダメージ"},
  {1045, "断鎧の戦斧",       Earth, Aim::Enemy,    3,         Kind::Single,
         "敵1体に [ATK × 8] ダメージ\n"
         "対象のDEFを [ATK 50%] " LOWER},
  {1046, "光の結界",         Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "ROUND開始時、自身に [無敵【光】] を与え、ATKを [ATK 20%] " LOWER ON_IMMUNE},
  {1047, "変身!!",           Light, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "戦闘開始時、自身のATK・DEF・POW・SPDを [POW 20%] " RAISE},
  {1048, "巨骸の威圧",       Earth, Aim::Passive,  Unlimited, Kind::Passive,
         PASSIVE "戦闘開始時、ランダムな敵1体のATK・DEF・POW・SPDを [POW 20%] " LOWER},
  {1049, "天の逆鉾",         Light, Aim::Enemy,    1,         Kind::Single,
         "闇属性の敵1体に [ATK × 999] ダメージ\n"
         "自身のATKを1にする\n"
         "※闇属性以外には当たらないが、ATKは1になる"},
  {1050, "流れ十二段",       Dark,  Aim::NoTarget, 5,         Kind::Random,
         "ランダムな敵に [ATK] 地属性ダメージを12回\n"
         "※光属性の敵には当たらない"},
  { 999, "通常攻撃",         Earth, Aim::Enemy,    Unlimited, Kind::Single,
         "敵1体に [ATK × 5] ダメージ"},
};
// clang-format on

}  // namespace

// Column is given the rows and the field to take as template arguments, so the choice is settled
// at compile time, and constinit turns any failure to do so into a build error. The entries are
// views of string literals, which last as long as the program, so a name taken from here never
// goes stale. Rows itself is in an unnamed namespace and cannot be reached from other files; what
// they see of a skill are the six tables from here on, and a new field in SkillRow needs a table
// of its own.
constinit const TextTable DB::SkillName = Column<Rows, &SkillRow::name>();
// Each entry is a single string in which literals and macros have already been joined, line breaks
// and colour tags included. Whatever shows it has to understand the tags, or the player sees them
// as text, and a length measured on the string counts them too. Row 4, for example, holds two
// lines, and the second ends in an opening tag, the word 減少 and a closing tag. Dungeon rules use
// the same kind of colour tag, so both can be shown in the same way.
constinit const TextTable DB::SkillInfo = Column<Rows, &SkillRow::info>();
// The element of the skill and not of the monster that uses it, which MonsterRow keeps in a field
// of its own. The two can differ, and the floor rules treat them apart: one line adds 20% for
// monsters of an element and another adds 20% for skills of that element. Entries are of type
// Element, so they can be compared with a monster's element directly, without a cast. For rows
// whose text names another element, such as 30, this table still gives the skill's own, Light.
constinit const Table<Element> DB::SkillElement = Column<Rows, &SkillRow::element>();
// The table has the same name as the enum it holds, SkillType. Inside members of DB the bare name
// finds the table and hides the enum, so the type has to be written there as happo::SkillType. The
// alias Aim avoids the question in this file and is the same type, so no conversion takes place
// between a row and its entry. The normal attack has an entry like any other skill and is aimed at
// an enemy.
constinit const Table<Aim> DB::SkillType = Column<Rows, &SkillRow::aim>();
// Const, so spending or gaining a use cannot be recorded here; this is the figure to start from,
// and a count that changes has to be a copy. Compare an entry with UnlimitedUses before any
// arithmetic: row 0 goes from 5 to 4 after one use, but taking 1 from the marker gives a number
// that no longer equals it, and the skill would from then on look like one with a limited count.
// The same holds for effects that add 1 to each skill.
constinit const Table<int> DB::SkillPoint = Column<Rows, &SkillRow::uses>();
// Again a table that shares its name with its enum, here written Kind. Read it together with the
// aim: a search for Passive in this table finds 143 along with the skills that fire by themselves,
// while the same search in DB::SkillType leaves it out. All and Random also tell apart skills that
// look alike in the aim table, since 2 and 8 are both NoTarget, but one strikes the whole enemy
// side and the other a single enemy drawn by chance.
constinit const Table<Kind> DB::SkillAutoCategory = Column<Rows, &SkillRow::kind>();

}  // namespace happo
