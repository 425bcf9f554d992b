// The missions and what they pay.
#include "catalogue/db.h"

namespace happo {
namespace {

// Mission rows are split by field into three tables: the text, the reward and the type of the
// reward. Whether a mission has been met is not tested here, so the floors and seconds in a text
// are only words for the player.
struct MissionRow {
  int id;
  // An amount, from 100 in rows 30 to 35 up to 3500 in row 0.
  int reward;
  std::string_view info;
  // Has to stay the last field: the rows give three values and leave this one to its default.
  int reward_type = 0;  // every reward is Dia
};

// clang-format off
constexpr MissionRow Rows[] = {
  { 0, 3500, "Tutorial をクリアする"},
  { 1,  250, "DATA アイコンから DATA を確認する"},
  { 2,  500, "[期間限定] \n開始から 1 時間後に再び起動する"},
  { 3,  500, "[期間限定] \n開始から 3 時間後に再び起動する"},
  { 4,  500, "[期間限定] \n開始から 6 時間後に再び起動する"},
  { 5,  500, "[期間限定] \n開始から 12 時間後に再び起動する"},
  { 6,  500, "[期間限定] \n開始から 24 時間後に再び起動する"},
  { 7,  250, "NORMAL 10 Fまで到達する"},
  { 8,  250, "NORMAL 20 Fまで到達する"},
  { 9,  250, "NORMAL 50 Fまで到達する"},
  {10,  250, "NORMAL 100 Fまで到達する"},
  {11,  250, "NORMAL 200 Fまで到達する"},
  {12,  250, "SURVIVAL 10 Fまで到達する"},
  {13,  250, "SURVIVAL 20 Fまで到達する"},
  {14,  250, "SURVIVAL 50 Fまで到達する"},
  {15,  250, "SURVIVAL 100 Fまで到達する"},
  {16,  250, "SURVIVAL 200 Fまで到達する"},
  {17,  250, "EXTRA 10 Fまで到達する"},
  {18,  250, "EXTRA 20 Fまで到達する"},
  {19,  250, "EXTRA 50 Fまで到達する"},
  {20,  250, "EXTRA 100 Fまで到達する"},
  {21,  250, "EXTRA 200 Fまで到達する"},
  {22,  250, "TIME ATTACK 3F を 70 秒以内にクリアする"},
  {23,  250, "TIME ATTACK 3F を 100 秒以内にクリアする"},
  {24,  250, "TIME ATTACK 10F を 300 秒以内にクリアする"},
  {25,  250, "TIME ATTACK 10F を 450 秒以内にクリアする"},
  {26,  250, "TIME ATTACK 25F を 950 秒以内にクリアする"},
  {27,  250, "TIME ATTACK 25F を 1400 秒以内にクリアする"},
  {28,  250, "RUSH を 500 秒以内にクリアする"},
  {29,  250, "配合限定モンスターを生み出す"},
  {30,  100, "オペレーター【アドベンチャー】で\nダンジョン 30F到達"},
  {31,  100, "オペレーター【プリースト】で\nダンジョン 30F到達"},
  {32,  100, "オペレーター【スカウト】で\nダンジョン 30F到達"},
  {33,  100, "オペレーター【マジック】で\nダンジョン 30F到達"},
  {34,  100, "オペレーター【リーダー】で\nダンジョン 30F到達"},
  {35,  100, "オペレーター【サポーター】で\nダンジョン 30F到達"},
};
// clang-format on

}  // namespace

constinit const TextTable DB::MissionInfo = Column<Rows, &MissionRow::info>();
constinit const Table<int> DB::MissionReward = Column<Rows, &MissionRow::reward>();
// Holds 0 for each mission, as no row gives a fourth value.
constinit const Table<int> DB::MissionRewardType = Column<Rows, &MissionRow::reward_type>();

}  // namespace happo
