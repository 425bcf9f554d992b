#include "arena/menu/rate_battle.h"

#include "arena/profile.h"
#include "arena/rules/rate_run.h"
#include "savedata/user_data.h"

namespace happo {

RateBattle::RateBattle(const Services& services, Connection& connection, RateBattleHooks hooks)
    : userData_(services.userData),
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

// A run left open by a close that could not be sent is closed first, for it would hold the account.
// It is asked once: the service lets such a run go within the hour anyway.
void RateBattle::RegistrationRateBattle() {
  if (userData_.ArenaRunID.empty()) return BeginRun();
  const auto forget = [this] {
    userData_.ArenaRunID.clear();
    userData_.ArenaDeck_SAVE();
  };
  connection_.Wait("前回の対戦結果を送信しています");
  connection_.client().CloseRateRun(
      userData_.ArenaRunID,
      [this, forget](const RunSummary&) {
        forget();
        BeginRun();
      },
      forget);
}

void RateBattle::BeginRun() {
  connection_.Wait("対戦相手を探しています");
  ArenaClient& client = connection_.client();
  const ArenaUser user = client.CurrentUser().value_or(ArenaUser{});
  client.BeginRateRun(OwnMatchData(userData_), userData_.FloorElement,
                      [this, user](const RunStart& start) {
                        userData_.ArenauserName = user.userName;
                        AdoptAccount(userData_, user);
                        if (!ArenaStart(userData_, start))
                          return connection_.Tell(Message::NotEnoughDia);
                        hooks_.ProfileUISet();
                        hooks_.started();
                      });
}

}  // namespace happo
