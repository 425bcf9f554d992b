// What chests and temples hold.
#include "catalogue/db.h"

namespace happo {
namespace {

using enum Item;

// Two constant lists, one of chest items and one of temple offers, are split by field into text
// tables, and two functions load their weights into ItemRare and EXTRAItemRare when called. A
// static_assert ties the length of each list to its count, so adding an item means adding a row
// and raising the count, or the build fails.
struct ItemRow {
  Item id;
  // The same words as name, with a line break inside the longer ones, as between モンスター and ブック.
  // Change both fields together.
  std::string_view tile_name;
  std::string_view name;
  // 50 for each of the three items that are used up and 1 for each of the 30 artifacts, 180 in
  // all.
  int weight;
  std::string_view info;
};

// Keyed by EXTRAItem, whose numbers start again at 0: Elixir and Meat are both 0, so a number from
// one list must not be looked up in the tables of the other.
struct TempleRow {
  EXTRAItem id;
  std::string_view name;
  // The runes have 1 each, so none of the five outweighs another.
  int weight;
  std::string_view info;
};

// clang-format off
constexpr ItemRow Items[] = {
  {Meat, "コンガリニク", "コンガリニク", 50,
   "STAMINAを最大値まで回復させる\n\nMAP画面上部のアイコンやこのパネルから使用可能"},
  {Potion, "ポーション", "ポーション", 50,
   "モンスター1体のHPを最大値まで回復させる\n\nモンスター詳細画面から使用可能"},
  {LevelSeed, "レベルノタネ", "レベルノタネ", 50,
   "モンスター1体のLEVELを [5 + 現在の階層 ÷ 10] 上昇させる\n\nモンスター詳細画面から使用可能"},
  {MonsterBook, "モンスター\nブック", "モンスターブック", 1,
   "戦闘中、敵モンスターのステータスが見えるようになる"},
  {Container, "コンテナ", "コンテナ", 1,
   "所持できるモンスターの上限が5体増える"},
  {Bag, "バッグ", "バッグ", 1,
   "所持できるモンスターの上限が5体増える"},
  {Amber, "コハク", "コハク", 1,
   "1部屋移動するたびに、全モンスターのHPが [対象のPOW 10%] 回復する"},
  {EarthMateria, "アース\nマテリア", "アースマテリア", 1,
   "地属性モンスターのステータスが10%上昇する"},
  {FireMateria, "ファイア\nマテリア", "ファイアマテリア", 1,
   "炎属性モンスターのステータスが10%上昇する"},
  {WaterMateria, "ウォータ\nマテリア", "ウォータマテリア", 1,
   "水属性モンスターのステータスが10%上昇する"},
  {LightMateria, "シャイン\nマテリア", "シャインマテリア", 1,
   "光属性モンスターのステータスが10%上昇する"},
  {DarkMateria, "ダーク\nマテリア", "ダークマテリア", 1,
   "闇属性モンスターのステータスが10%上昇する"},
  {HPCore, "イノチ\nコア", "イノチコア", 1,
   "配合で生まれるモンスターの HP BONUS が30増える"},
  {ATKCore, "チカラ\nコア", "チカラコア", 1,
   "配合で生まれるモンスターの ATK BONUS が3増える"},
  {DEFCore, "マモリ\nコア", "マモリコア", 1,
   "配合で生まれるモンスターの DEF BONUS が3増える"},
  {POWCore, "ココロ\nコア", "ココロコア", 1,
   "配合で生まれるモンスターの POW BONUS が3増える"},
  {SPDCore, "ハヤサ\nコア", "ハヤサコア", 1,
   "配合で生まれるモンスターの SPD BONUS が3増える"},
  {Stele, "ヒブンセキ", "ヒブンセキ", 1,
   "戦闘開始時、味方全員の初期スキルのSPが1増える"},
  {RedBerry, "アカノミ", "アカノミ", 1,
   "配合で生まれるモンスターのLEVELが5%上昇する"},
  {BlueBerry, "アオノミ", "アオノミ", 1,
   "召喚したモンスターのLEVELが10%上昇する"},
  {PinkBerry, "モモノミ", "モモノミ", 1,
   "戦闘後に仲間になるモンスターのLEVELが10%上昇する"},
  {Pot, "ナベ", "ナベ", 1,
   "キャンプで休憩すると、全モンスターのLEVELが1上昇する"},
  {Torch, "タイマツ", "タイマツ", 1,
   "STAMINAの最大値が1増える"},
  {Boots, "ボウケン\nクツ", "ボウケンクツ", 1,
   "STAMINAの最大値が1増える"},
  {Lantern, "ランタン", "ランタン", 1,
   "STAMINAの最大値が1増える"},
  {DungeonMap, "ダンジョン\nマップ", "ダンジョンマップ", 1,
   "ミニマップにボス部屋が赤く表示される"},
  {Mandragora, "マンドラゴラ", "マンドラゴラ", 1,
   "戦闘後、出撃したモンスターのLEVELがそれぞれ30%の確率で1上昇する"},
  {RedCore, "レッドコア", "レッドコア", 1,
   "戦闘後、出撃したモンスターのLEVELがそれぞれ30%の確率で1上昇する"},
  {WhiteRose, "ホワイトローズ", "ホワイトローズ", 1,
   "倒した敵モンスターが仲間になる確率が5%上昇する"},
  {WorldTreeSoil, "セカイジュノ\nツチ", "セカイジュノツチ", 1,
   "キャンプ部屋が少し出現しやすくなる"},
  {Amethyst, "ムラサキ\nスイショウ", "ムラサキスイショウ", 1,
   "キャンプ部屋が少し出現しやすくなる"},
  {BombFruit, "ボムフルーツ", "ボムフルーツ", 1,
   "宝箱部屋が少し出現しやすくなる"},
  {LuckySymbol, "ラッキー\nシンボル", "ラッキーシンボル", 1,
   "宝箱部屋が少し出現しやすくなる"},
};

// A temple always offers the elixir, so it is never drawn.
constexpr TempleRow TempleItems[] = {
  {EXTRAItem::Elixir,  "エリクサー",   0, "全モンスターのLEVELを5上昇させ\nHPを最大値まで回復させる"},
  {EXTRAItem::HPRune,  "生命のルーン", 1, "選択したモンスターの\nHP RANKを上昇させる\n（最大 XXX)"},
  {EXTRAItem::ATKRune, "剛力のルーン", 1, "選択したモンスターの\nATK RANKを上昇させる\n（最大 XXX)"},
  {EXTRAItem::DEFRune, "堅牢のルーン", 1, "選択したモンスターの\nDEF RANKを上昇させる\n（最大 XXX)"},
  {EXTRAItem::POWRune, "精神のルーン", 1, "選択したモンスターの\nPOW RANKを上昇させる\n（最大 XXX)"},
  {EXTRAItem::SPDRune, "敏捷のルーン", 1, "選択したモンスターの\nSPD RANKを上昇させる\n（最大 XXX)"},
};
// clang-format on

static_assert(std::size(Items) == DB::DataArtifactCount &&
              std::size(TempleItems) == EXTRAItemCount);

}  // namespace

constinit const TextTable DB::ItemName = Column<Items, &ItemRow::tile_name>();
// Taken from name and not from tile_name, so it holds no line break.
constinit const TextTable DB::ItemInfoName = Column<Items, &ItemRow::name>();
constinit const TextTable DB::ItemInfo = Column<Items, &ItemRow::info>();
constinit const TextTable DB::EXTRAItemName = Column<TempleItems, &TempleRow::name>();
constinit const TextTable DB::EXTRAItemInfo = Column<TempleItems, &TempleRow::info>();

// Assigning a fresh table drops whatever was changed in ItemRare since the last call.
void DB::Dic_ItemRare() { ItemRare = WeightTable(Column<Items, &ItemRow::weight>()); }
// The elixir's row goes in with the others; its weight of 0 is the one thing that keeps it from
// being drawn.
void DB::Dic_EXTRAItemRare() {
  EXTRAItemRare = WeightTable(Column<TempleItems, &TempleRow::weight>());
}

}  // namespace happo
