// The types of alchemy crystal and their support effects.
#include "catalogue/db.h"

namespace happo {
namespace {

using enum SupportSkill;

// One support effect. Each row carries its own id, and its texts stand beside it, so a new effect
// needs its id, name and info together. The last row, None, gives the empty place blank texts.
// Where an effect's amount is fixed, as the 1 more use or the 10%, the info spells it out and has
// no X.
struct SupportRow {
  SupportSkill id;
  std::string_view name;
  std::string_view info;  // an X stays an X: the amount is shown beside the name
};

// clang-format off
constexpr SupportRow Rows[] = {
  {RaiseATK,       "STATUS 上昇【ATK】", "味方全体の [ATK] を上昇させる\n上昇値は [対象のATK] の X % となる"},
  {RaiseDEF,       "STATUS 上昇【DEF】", "味方全体の [DEF] を上昇させる\n上昇値は [対象のDEF] の X % となる"},
  {RaisePOW,       "STATUS 上昇【POW】", "味方全体の [POW] を上昇させる\n上昇値は [対象のPOW] の X % となる"},
  {RaiseSPD,       "STATUS 上昇【SPD】", "味方全体の [SPD] を上昇させる\n上昇値は [対象のSPD] の X % となる"},
  {LowerATK,       "STATUS 減少【ATK】", "味方全体の [ATK] を減少させる\n減少値は [対象のATK] の X % となる"},
  {LowerDEF,       "STATUS 減少【DEF】", "味方全体の [DEF] を減少させる\n減少値は [対象のDEF] の X % となる"},
  {LowerPOW,       "STATUS 減少【POW】", "味方全体の [POW] を減少させる\n減少値は [対象のPOW] の X % となる"},
  {LowerSPD,       "STATUS 減少【SPD】", "味方全体の [SPD] を減少させる\n減少値は [対象のSPD] の X % となる"},
  {Heal,           "回復",               "味方全体を回復 \n 値は [対象のHP] の X % となる"},
  {Damage,         "ダメージ",           "敵全体にダメージ \n 値は [味方全体のATK合計値] の X % となる \n また、このダメージは自動発動スキルの発動条件とならない"},
  {FirstSkillUses, "初期スキルSP増加",   "味方全員の初期スキルSPを1増加させる"},
  {OtherSkillUses, "追加スキルSP増加",   "味方全員の追加スキルSPを1増加させる"},
  {Cover,          "状態付与【守護】",   "左の味方1体に [守護] を与える"},
  {HumanoidBonus,  "種族強化【人型】",   "種族が人型の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {UndeadBonus,    "種族強化【不死】",   "種族が不死の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {SpiritBonus,    "種族強化【精霊】",   "種族が精霊の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {BeastBonus,     "種族強化【獣】",     "種族が獣の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {DragonBonus,    "種族強化【竜】",     "種族が竜の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {EarthBonus,     "属性強化【地】",     "属性が地の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {FireBonus,      "属性強化【炎】",     "属性が炎の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {WaterBonus,     "属性強化【水】",     "属性が水の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {LightBonus,     "属性強化【光】",     "属性が光の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {DarkBonus,      "属性強化【闇】",     "属性が闇の\nモンスターの\n [ATK] [DEF] [POW] [SPD]を10%上昇させる"},
  {EarthTerrain,   "地形変化【地】",     "戦闘中のみ、ダンジョンの属性を【地】へ変更する"},
  {FireTerrain,    "地形変化【炎】",     "戦闘中のみ、ダンジョンの属性を【炎】へ変更する"},
  {WaterTerrain,   "地形変化【水】",     "戦闘中のみ、ダンジョンの属性を【水】へ変更する"},
  {LightTerrain,   "地形変化【光】",     "戦闘中のみ、ダンジョンの属性を【光】へ変更する"},
  {DarkTerrain,    "地形変化【闇】",     "戦闘中のみ、ダンジョンの属性を【闇】へ変更する"},
  {EarthWeakness,  "弱点付与【地】",     "敵モンスター全てに 弱点【地】を与える"},
  {FireWeakness,   "弱点付与【炎】",     "敵モンスター全てに 弱点【炎】を与える"},
  {WaterWeakness,  "弱点付与【水】",     "敵モンスター全てに 弱点【水】を与える"},
  {LightWeakness,  "弱点付与【光】",     "敵モンスター全てに 弱点【光】を与える"},
  {DarkWeakness,   "弱点付与【闇】",     "敵モンスター全てに 弱点【闇】を与える"},
  {None,           "",                   ""},
};

// Unlike Rows, these carry no id: the place in the list is the code of the crystal's Element, so
// the order must follow that enum. Water has code 2 and gets the third name. There are six names,
// one more than ElementCount, because a crystal can be of no element, and Element::None is 5, not
// EmptyMarker.
constexpr std::string_view TypeNames[] = {
  "地の錬金結晶",
  "炎の錬金結晶",
  "水の錬金結晶",
  "光の錬金結晶",
  "闇の錬金結晶",
  "無の錬金結晶",
};
// clang-format on

}  // namespace

// Both text tables are columns of the same Rows, so an effect's name and info cannot get out of
// step. With constinit they are built before any code runs, so start-up code in other files can
// read them whatever the order of initialisation.
constinit const TextTable DB::SupportSkill_Name = Column<Rows, &SupportRow::name>();
constinit const TextTable DB::SupportSkill_Info = Column<Rows, &SupportRow::info>();
// Numbered takes the names alone, as there is no id member to key them by.
constinit const TextTable DB::CrystalTypeName = Numbered<TypeNames>();

}  // namespace happo
