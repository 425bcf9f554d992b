#include "arena/menu/rate_battle.h"

#include "arena/profile.h"
#include "arena/rate_run.h"
#include "platform/numbers.h"
#include "savedata/user_data.h"

namespace happo {

RateBattle::RateBattle(const Services& services, Connection& connection, RateBattleHooks hooks)
    : userData_(services.userData),
      random_(services.random),
      connection_(connection),
      hooks_(std::move(hooks)),
      RateBattleCheck(services, "RateBattleCheck", "挑戦する"),
      deck_(RateBattleCheck.subject()) {}

void RateBattle::OpneRateBattleCheck() {
  if (!IsSetDeckWhole(userData_)) {
    return connection_.TellText(
        "デッキに空きスロットがあります\n継承モンスターをセットしてください");
  }
  deck_.ShowWorkingDeck(userData_);
  RateBattleCheck.Ask(
      Cat("RATE BATTLEに挑戦しますか？\nデッキ名【    ", userData_.ArenaDeckName,
          "   】\n\n参加費 ", EntryFee, " ダイア"),
      [this] { RateBattleStart(); }, Tags::Ignore);
}

// The question answers once, and the cover takes every tap from then until the chain has ended.
void RateBattle::RateBattleStart() {
  connection_.MaintenanceVersionCheck(EntryFee, [this] { RegistrationRateBattle(); });
}

void RateBattle::RegistrationRateBattle() {
  connection_.Wait("デッキを登録しています");
  ArenaClient& client = connection_.client();
  client.FetchOwnRate([this, &client](std::optional<int> stored_rate) {
    SettleRating(userData_, client.CurrentUser().value_or(ArenaUser{}), stored_rate);
    hooks_.ProfileUISet();
    client.Upload(ToArenaRecord(OwnMatchData(userData_)));
    GetNowRanking(userData_.ArenaRating);
  });
}

void RateBattle::GetNowRanking(int userRate) {
  connection_.Wait("対戦相手を探しています");
  connection_.client().CountAbove(
      userRate, [this](int count) { NowRankingNeighbors(Saturate(std::int64_t{count} + 1)); });
}

void RateBattle::NowRankingNeighbors(int NowRanking) {
  const auto draw = [this](const std::vector<Record>& neighbours) {
    const auto opponents = CreateMachList(neighbours, userData_.ArenauserName, random_);
    if (!opponents) return connection_.Fail("対戦相手が見つかりませんでした");
    if (!ArenaStart(userData_, *opponents, random_)) return connection_.Tell(Message::NotEnoughDia);
    hooks_.started();
  };
  connection_.client().FetchRecords(NeighbourSkip(NowRanking), NeighbourCount, draw);
}

}  // namespace happo
