// The operators: how far each can walk, and what each does as the player reads it.
#include "catalogue/db.h"

namespace happo {
namespace {

// Each operator's stamina and two ability texts share a constant row, which is split into three
// tables. Changing a figure in a text changes what the player reads, not what the operator does.
struct OperatorRow {
  Operator id;
  int stamina;
  // Neighbouring literals join into one, so the comma between the two blocks is all that parts
  // them. Without it both would run together in dungeon, and arena would be empty.
  std::string_view dungeon, arena;  // one ability a line
};

// clang-format off
constexpr OperatorRow Rows[] = {
  {Operator::Adventure, 17,
   "階層を進むたび、全員のLEVELが5上昇\n"
   "キャンプで、最大HPの10%を追加で回復\n"
   "モンスターの所持上限が5体増加",

   "左の味方に [守護] を与える\n"
   "左の味方の全ステータスが20%上昇\n"
   "左の味方の全スキルのSPが1増加"},

  {Operator::Priest, 14,
   "全員のPOWが20%上昇\n"
   "ボス戦の開始時、全員に [復活] を与える\n"
   "倒した敵が仲間になる確率が10%上昇",

   "全員のPOWが20%上昇\n"
   "左の味方に [復活] を与える\n"
   "ROUND 5 に、全員のHPをPOWの50%回復"},

  {Operator::Scout, 16,
   "全員のSPDが20%上昇\n"
   "ROUND 1 の間、SPDの1/3をATKに加算\n"
   "[行動不能] にならない",

   "全員のSPDが20%上昇\n"
   "ROUND 1 の間、SPDの1/3をATKに加算\n"
   "[行動不能] にならない"},

  {Operator::Magic, 14,
   "5属性の精霊を連れて出発\n"
   "有利属性のダメージが1.4倍から1.7倍に\n"
   "階層と同じ属性の与ダメージがさらに30%上昇",

   "敵全員の初期スキルのSPが1減少\n"
   "有利属性のダメージが1.4倍から1.7倍に\n"
   "[弱点] にならない"},

  {Operator::Leader, 15,
   "全員の最大HP・ATK・DEFが20%上昇",

   "全員の最大HP・ATK・DEFが20%上昇"},

  {Operator::Supporter, 16,
   "宝箱の消費アイテムを2個ずつ入手",

   "全員の全スキルのSPが1増加\n"
   "受ける回復量が20%上昇"},

  {Operator::Megami, 14,
   "召喚したモンスターが必ずDNAを2つ所持\n"
   "配合時のBONUSが、HPは10、ほかは1増加\n"
   "配合時、子のLEVELが10%上昇",

   "全員のATK・DEF・POW・SPDが100上昇\n"
   "ROUND 1 の間、誰のステータスも減少しない\n"
   "ROUND 3 まで、誰のスキルも攻撃に反応しない"},
};
// clang-format on

}  // namespace

// 14 to 17 in the rows. The texts of Torch, Boots and Lantern each add 1 to the maximum.
constinit const Table<int> DB::OperatorDungeonMAXStamina = Column<Rows, &OperatorRow::stamina>();
constinit const TextTable DB::OperatorDungeonInfo = Column<Rows, &OperatorRow::dungeon>();
constinit const TextTable DB::OperatorArenaInfo = Column<Rows, &OperatorRow::arena>();

}  // namespace happo
