// The tactics of automatic battle: whom each aims at, and how it is described to the player.
#include "catalogue/db.h"

namespace happo {
namespace {

using enum AutoTargetRule;

// One tactic. The ids run from 0 to 19 without a gap, so the keys form a single run and a tactic's
// id is also its row position.
struct TacticRow {
  int id;
  std::string_view name;
  // The two rules are independent: tactic 7 aims at the enemy with LeastHP but turns to Self among
  // the allies.
  AutoTargetRule enemy;
  AutoTargetRule ally;
  std::string_view info;
};

// clang-format off
constexpr std::string_view AttackOnly = "攻撃スキルを使用します\n使えない時は通常攻撃を行います";
// Shared by tactics 12 to 16, which differ only in name and in the enemy they aim at.
constexpr std::string_view Focused = "敵1体への攻撃スキルかデバフスキルを使用します\n使えない時は通常攻撃を行います";

// Column reads the keys from `id`, not from the position, so rows could be reordered without
// changing a lookup. TableKeys has space for three runs of consecutive ids; a fourth would index
// past its array and stop the build, because the tables below are constinit.
constexpr TacticRow Rows[] = {
// id  name            enemy    ally
  { 0, "DEFAULT",      LeastHP, MostHP,
       "初期スキルを使用します"},
  { 1, "賭博師",       LeastHP, MostHP,
       "通常攻撃を含めて、ランダムにスキルを使用します"},
  { 2, "堅実な賭博師", LeastHP, MostHP,
       "ランダムにスキルを使用します\n通常攻撃はなるべく使用しません"},
  { 3, "脳筋",         LeastHP, MostHP,       AttackOnly},
  { 4, "挑戦的脳筋",   MostHP,  MostHP,       AttackOnly},
  { 5, "策略家",       LeastHP, MostHP,
       "ROUND 1 はバフスキル、以降は攻撃スキルを使用します\n使えない時は他のスキルを使用します"},
  { 6, "謀略家",       MostHP,  MostHP,
       "ROUND 1 はデバフスキル、以降は攻撃スキルを使用します\n使えない時は他のスキルを使用します"},
  { 7, "犠牲者",       LeastHP, Self,
       "バフスキルを使用します\n自身の [HP] が半分以下の時や、バフスキルが使えない時は回復スキルを使用します"},
  { 8, "崇拝者",       LeastHP, HighestLevel,
       "バフスキルを使用します\n[LEVEL] が最も高い味方の [HP] が半分以下の時や、バフスキルが使えない時は回復スキルを使用します"},
  { 9, "崇拝者【左】", LeastHP, Left,
       "バフスキルを使用します\n左の味方の [HP] が半分以下の時や、バフスキルが使えない時は回復スキルを使用します"},
  {10, "崇拝者【中】", LeastHP, Middle,
       "バフスキルを使用します\n中央の味方の [HP] が半分以下の時や、バフスキルが使えない時は回復スキルを使用します"},
  {11, "崇拝者【右】", LeastHP, Right,
       "バフスキルを使用します\n右の味方の [HP] が半分以下の時や、バフスキルが使えない時は回復スキルを使用します"},
  {12, "圧制者",       LeastHP, MostHP,       Focused},
  {13, "挑戦者",       MostHP,  MostHP,       Focused},
  {14, "狙撃手【左】", Left,    MostHP,       Focused},
  {15, "狙撃手【中】", Middle,  MostHP,       Focused},
  {16, "狙撃手【右】", Right,   MostHP,       Focused},
  {17, "医師",         LeastHP, LeastHP,
       "回復スキルを使用します\n使えない時はバフスキルかデバフスキルを使用します"},
  {18, "戦場医師",     LeastHP, LeastHP,
       "攻撃・バフ・デバフのスキルを、並び順に使用します\n[HP] が半分以下の味方がいる時は回復スキルを使用します"},
  {19, "陽動家",       MostHP,  LeastHP,
       "デバフスキルを使用します\n使えない時は攻撃スキルを使用します"},
};

// Keyed by position, from 0 for "左" to 8 for "自身". A name inserted in the middle would shift the
// key of each later one.
constexpr std::string_view TargetNames[] = {
  "左", "中", "右", "最もHPが多い", "最もHPが少ない", "ランダム", "最もLEVELが高い", "最もLEVELが低い", "自身",
};

// Keys 0 to 2 carry the same name, so the text can't be turned back into a key. Keys run to 6, and
// a lookup beyond that aborts in RowOf.
constexpr std::string_view CategoryNames[] = {"攻撃", "攻撃", "攻撃", "バフ", "デバフ", "回復", ""};
// clang-format on

static_assert(std::size(Rows) == TacticsCount);

}  // namespace

// Each Column copies one member of Rows into its own static array at compile time, and the table
// only views it. These tables are therefore ready before any dynamic initialisation runs.
constinit const TextTable DB::AutoSetting_Name = Column<Rows, &TacticRow::name>();
constinit const TextTable DB::AutoSetting_Info = Column<Rows, &TacticRow::info>();
// Built from the same Rows as the names, so one tactic id finds matching entries in all four
// columns.
constinit const Table<AutoTargetRule> DB::AutoSetting_EnemyTarget =
    Column<Rows, &TacticRow::enemy>();
constinit const Table<AutoTargetRule> DB::AutoSetting_ArryTarget = Column<Rows, &TacticRow::ally>();
constinit const TextTable DB::AutoSetting_TargetName = Numbered<TargetNames>();
constinit const TextTable DB::AutoSetting_SkillCategoryName = Numbered<CategoryNames>();

}  // namespace happo
