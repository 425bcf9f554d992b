/*
 * Begins a rate run, deals its battles and closes it, each on a request of its own. The handlers
 * check the JSON body, pass the logged-in user's name to the model, and let `Unless` turn a
 * problem it reports into a refusal. Nothing is kept here between requests: the game gets `run`
 * from the first answer and sends it back with each later call.
 */
#include "server/routes/run_routes.h"

#include "platform/rules/strings.h"
#include "server/model/accounts.h"
#include "server/model/rate_runs.h"
#include "server/routes/deck_check.h"
#include "server/support/text.h"
#include "server/support/unix_time.h"

namespace happo {
namespace {

constexpr std::string_view FloorElementKey = "FloorElement";
constexpr std::string_view RunKey = "run";
constexpr std::string_view BattleKey = "battle";

// The member must be there and be a JSON integer: 3 passes, 3.0 and "3" do not. Both bounds are
// included.
int IntMember(const Json& body, std::string_view key, int low, int high) {
  const auto member = body.find(key);
  if (member == body.end() || !member->is_number_integer()) throw refusal::Malformed;
  const std::int64_t value = member->get<std::int64_t>();
  // An unsigned number past the signed 64-bit range turns negative in `value`:
  // 18446744073709551615 reads as -1. The last test refuses it even where `low` is negative.
  if (value < low || value > high || (member->is_number_unsigned() && value < 0))
    throw refusal::Malformed;
  return static_cast<int>(value);
}

std::string RunOf(const Json& body) {
  const std::string& run = TextMember(body, RunKey);
  if (!IsVisibleAscii(run)) throw refusal::Malformed;
  return run;
}

// Every problem but a missing opponent is something that the game does not do by itself.
template <class T>
T Unless(const Call& call, std::variant<T, RunProblem> answer) {
  if (T* value = std::get_if<T>(&answer)) return std::move(*value);
  // The cases have no `break`, so each has to leave by throwing; one that returned would run on
  // into the next.
  switch (std::get<RunProblem>(answer)) {
    case RunProblem::NoOpponent:
      throw refusal::NoOpponent;
    case RunProblem::UnderWay:
      RefuseAndLog(call, refusal::RunUnderWay, "rate run begun while another is under way");
    case RunProblem::NotFound:
      RefuseAndLog(call, refusal::NoSuchRun, "no such rate run of this account");
    case RunProblem::OutOfTurn:
      RefuseAndLog(call, refusal::OutOfTurn, "rate battle out of turn");
    case RunProblem::Over:
      RefuseAndLog(call, refusal::RunOver, "rate battle of a closed run");
  }
  // Reached only by a problem that the switch does not name.
  throw refusal::Fault;
}

}  // namespace

HttpResponse PostRateRun(const Call& call) {
  const Json body = BodyObject(call.request);
  const Element floor_element{IntMember(body, FloorElementKey, 0, ElementCount - 1)};
  // The 1 is for `FloorElement`, which the body holds beside the deck's own keys.
  const std::string deck = CheckedDeck(call, body, /*also=*/1);
  const std::string nickname = NickNameOf(call.db, call.user_name);
  if (nickname.empty()) throw refusal::NoNickName;
  const RunStart start =
      Unless(call, BeginRun(call.db, call.user_name, nickname, deck, floor_element, UnixTime()));
  return JsonResponse({{RunKey, start.run}, {"Rate", start.Rate}});
}

HttpResponse PostRateBattle(const Call& call) {
  const Json body = BodyObject(call.request);
  // A seed or an outcome is not the game's to choose.
  if (body.size() != 2)
    RefuseAndLog(call, refusal::Malformed, "rate battle with more than its number");
  // The count alone does not prove the keys: a body of `run` and `seed` has two members too, and
  // is refused here for want of `battle`. Numbers start at 0.
  const int battle = IntMember(body, BattleKey, 0, ArenaBattleCount - 1);
  const BattleDeal deal =
      Unless(call, BeginBattle(call.db, call.user_name, RunOf(body), battle, UnixTime()));
  return JsonResponse(
      {{BattleKey, battle}, {"seed", deal.seed}, {"opponent", OpponentText(deal.opponent)}});
}

HttpResponse PostRateRunEnd(const Call& call) {
  const Json body = BodyObject(call.request);
  if (body.size() != 1)
    RefuseAndLog(call, refusal::Malformed, "rate run's end with more than its run");
  const RunSummary summary = Unless(call, CloseRun(call.db, call.user_name, RunOf(body)));
  std::string outcomes;
  // Battles not fought are left out without a gap, so outcomes 1 and 2 followed by an unfought
  // battle give "1,2", and a run without a fought battle gives an empty string.
  for (ArenaOutcome outcome : summary.outcomes) {
    if (outcome != ArenaOutcome::NotFought)
      outcomes += Cat(outcomes.empty() ? "" : ",", static_cast<int>(outcome));
  }
  return JsonResponse({{"Rate", summary.Rate},
                       {"RateChange", summary.RateChange},
                       {"outcomes", outcomes},
                       {"reward", summary.reward}});
}

}  // namespace happo
