// The rooms of a floor, and the rules of each dungeon and floor as the player reads them.
#include "catalogue/db.h"

namespace happo {
namespace {

struct RoomRow {
  RoomKind id;
  int weight;
};

// clang-format off
// Rooms of weight 0 are placed, or given a weight, by the floor that wants them.
constexpr RoomRow Rooms[] = {
  {RoomKind::Battle,  400},
  {RoomKind::Rest,    200},
  {RoomKind::Chest,    40},
  {RoomKind::Summon,  100},
  {RoomKind::Fusion,   80},
  {RoomKind::Boss,      0},
  {RoomKind::Wall,      0},
  {RoomKind::Empty,   600},
  {RoomKind::Event,   100},
  {RoomKind::Temple,    0},
  {RoomKind::Library,   2},
  {RoomKind::Alchemy,   0},
};

constexpr std::string_view DungeonRules[] = {
  // No dungeon
  "",
  // NORMAL
  "【敗北条件】戦闘時全滅\n"
  "【継承】1体出撃可、継承可\n"
  "【階層】無限",
  // SURVIVAL
  "【敗北条件】戦闘時全滅、又はモンスター数2体以下\n"
  "【継承】出撃不可、継承可\n"
  "【階層】無限\n"
  " ※モンスターのHPが0になると消滅",
  // TIME ATTACK 3F
  "【敗北条件】戦闘時全滅\n"
  "【継承】出撃不可、継承可\n"
  "【階層】3Fまで\n"
  " ※HIGH SCOREにTIMEが記録される",
  // RUSH
  "1本道で計18回の戦闘を行う特殊な<color=#ff0000>高難易度</color>ダンジョンです\n"
  "敵モンスターは毎回固定となります\n"
  "出撃モンスターは全てLV100、BONUSは0となります\n"
  "【敗北条件】戦闘時全滅\n"
  "【継承】3体出撃可、<color=#ff0000>継承不可</color>\n"
  "【階層】1Fまで\n"
  " ※HIGH SCOREにTIMEが記録される",
  // TIME ATTACK 10F
  "【敗北条件】戦闘時全滅\n"
  "【継承】出撃不可、継承可\n"
  "【階層】10Fまで\n"
  " ※HIGH SCOREにTIMEが記録される",
  // TIME ATTACK 25F
  "【敗北条件】戦闘時全滅\n"
  "【継承】出撃不可、継承可\n"
  "【階層】25Fまで\n"
  " ※HIGH SCOREにTIMEが記録される",
  // EXTRA
  "5階層に1度、特殊階層が出現する<color=#ff0000>高難度</color>ダンジョンです\n"
  "出撃モンスターは全てLV1、BONUSは0となります\n"
  "【敗北条件】戦闘時全滅\n"
  "【継承】3体出撃可、継承可\n"
  "【階層】無限",
};

constexpr std::string_view FloorRules[] = {
  "地属性モンスターの与ダメージが 20% 上昇\n地属性スキルの与ダメージが 20% 上昇\n地属性モンスターの出現率が上昇",
  "炎属性モンスターの与ダメージが 20% 上昇\n炎属性スキルの与ダメージが 20% 上昇\n炎属性モンスターの出現率が上昇",
  "水属性モンスターの与ダメージが 20% 上昇\n水属性スキルの与ダメージが 20% 上昇\n水属性モンスターの出現率が上昇",
  "光属性モンスターの与ダメージが 20% 上昇\n光属性スキルの与ダメージが 20% 上昇\n光属性モンスターの出現率が上昇",
  "闇属性モンスターの与ダメージが 20% 上昇\n闇属性スキルの与ダメージが 20% 上昇\n闇属性モンスターの出現率が上昇",
  "モンスターのHPが[対象のPOW*3]回復しました",
  "スタミナが最大値まで回復しました",
  " [ALCHEMY]部屋が出現する可能性有り\n 敵モンスターが[CRYSTAL] を使用 ",
};
// clang-format on

}  // namespace

constinit const TextTable DB::DungeonInfo = Numbered<DungeonRules>();
constinit const TextTable DB::FloorInfo = Numbered<FloorRules>();

void DB::Dic_RoomRare() { RoomRare = WeightTable(Column<Rooms, &RoomRow::weight>()); }

int DB::DungeonInfoKey(DungeonKind kind, TimeAttackMode mode) {
  switch (kind) {
    case DungeonKind::Normal:
      return 1;
    case DungeonKind::Survival:
      return 2;
    case DungeonKind::TimeAttack:
      return mode == TimeAttackMode::Floors3 ? 3 : mode == TimeAttackMode::Floors10 ? 5 : 6;
    case DungeonKind::Rush:
      return 4;
    case DungeonKind::Extra:
      return 7;
    default:
      return 0;
  }
}

}  // namespace happo
