/*
 * Carries a run from its draw of opponents through its battles to its summary, with the row in
 * `rate_runs` as the only state between calls. `BeginRun` stores the decks as text, `BeginBattle`
 * appends one seed and one outcome at a time, and `CloseRun` works the total out again from what
 * is stored. Steps that write first lock the account's key inside a write transaction and then
 * read what they decide on, so two requests of one account cannot both begin the same battle.
 */
#include "server/model/rate_runs.h"

#include <sodium.h>

#include <algorithm>
#include <optional>

#include "arena/rules/arena_battle.h"
#include "arena/rules/matching.h"
#include "arena/rules/rate_run.h"
#include "arena/rules/rating.h"
#include "arena/rules/record_rules.h"
#include "platform/rules/random.h"
#include "platform/rules/strings.h"
#include "server/model/accounts.h"
#include "server/model/rank_tree.h"
#include "server/model/records.h"
#include "server/support/secrets.h"

namespace happo {
namespace {

constexpr std::size_t RunIdBytes = 12;

// One row of `rate_runs`. `decks` holds the player's text and then the five opponents', a line
// each, read only where a step needs one.
struct Run {
  // The rating when the run began. Each battle's change is worked out from it, not from where the
  // record has moved since.
  int rating = 0;
  Element floor_element{};
  std::vector<std::string> decks;
  // As long as `outcomes`, and its length is the number of battles begun, so it is also the index
  // of the next one.
  std::vector<std::uint32_t> seeds;
  std::vector<ArenaOutcome> outcomes;
  bool open = false;
  std::optional<Position> record;  // where the account's record stands
};

// The deck goes last because it has commas of its own. `ParseOpponent` reads this text back, and
// the lines of a run are split at line breaks, so no field may hold one.
std::string TextOf(const StoredRecord& record) {
  return Cat(record.rating, ",", record.nickname, ",", record.user_name, ",", record.deck);
}

std::string Joined(const auto& values, char separator) {
  std::string text;
  for (const auto& value : values)
    text += Cat(text.empty() ? "" : std::string(1, separator), value);
  return text;
}

// An empty column must give no numbers at all, because the length of `seeds` counts the battles
// begun. A field that does not parse becomes 0 instead of being skipped, which keeps the later
// ones in their places.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (std::string_view field : Split(text, ',')) numbers.push_back(ParseInt(field).value_or(0));
  return numbers;
}

// Asks for the user name as well as the id, so a run of another account is simply not found. The
// record's position comes from the same statement; -1 can mean that there is none, because ratings
// up to `RatingLimit` give positions of 0 or more.
std::optional<Run> FindRun(Connection& db, std::string_view user_name, std::string_view id) {
  std::optional<Run> run;
  db.Query(
      "SELECT rating, floor_element, decks, seeds, outcomes, open,"
      " COALESCE((SELECT position FROM records WHERE user_name = $2), -1)"
      " FROM rate_runs WHERE id = $1 AND user_name = $2",
      {id, user_name}, [&](const SqlRow& row) {
        run.emplace(Run{.rating = static_cast<int>(row.Int(0)),
                        .floor_element = Element{static_cast<int>(row.Int(1))},
                        .open = row.Int(5) != 0});
        if (row.Int(6) >= 0) run->record = row.Int(6);
        for (std::string_view text : Split(row.Text(2), '\n')) run->decks.emplace_back(text);
        for (int seed : Numbers(row.Text(3)))
          run->seeds.push_back(static_cast<std::uint32_t>(seed));
        for (int outcome : Numbers(row.Text(4))) run->outcomes.push_back(ArenaOutcome{outcome});
      });
  return run;
}

// The run wrote every deck itself.
ClassMatchUserData DeckOf(const Run& run, int place) {
  return ParseOpponent(run.decks.at(place)).value();
}

ClassMatchUserData OpponentOf(const Run& run, int battle) { return DeckOf(run, 1 + battle); }

int Change(const Run& run, int battle, const ClassMatchUserData& opponent) {
  return RateMath(run.rating, opponent.Rate, run.outcomes[battle]);
}

// Goes through the battles in the order they were fought, and handles a run with fewer than five,
// or none, for which it gives 0.
int Sum(const Run& run) {
  int change = 0;
  for (int battle = 0; battle < std::ssize(run.outcomes); ++battle) {
    change = AddRunChange(change, Change(run, battle, OpponentOf(run, battle)));
  }
  return change;
}

// Gives way to a new run unless it has begun a battle lately.
bool Holds(Connection& db, std::string_view user_name, std::int64_t now) {
  // In seconds, as `now` and `touched_at` are: a run last touched exactly 3600 seconds ago no
  // longer holds. Asking again for a battle already begun does not touch the run.
  const std::int64_t since = now - std::chrono::seconds(RunHold).count();
  return db.QueryInt(
               "SELECT COUNT(*) FROM rate_runs WHERE user_name = $1 AND open = 1"
               " AND seeds <> '' AND touched_at > $2",
               {user_name, since})
             .value() > 0;
}

// The players ranked around the account's record, or around a new one, found from the records next
// to its rating's first place: either fewer rank higher than the window reaches back, or the window
// reaches back there as far as it does from any rank further down.
std::vector<ClassMatchUserData> Neighbours(Connection& db, std::string_view user_name) {
  // `higher` stops at `NeighbourCount`, so a player further down is treated as ranked right after
  // that many. This gives the same window only if the skip grows by one with each further rank,
  // and the first such step is checked here.
  static_assert(NeighbourSkip(NeighbourCount + 2) == NeighbourSkip(NeighbourCount + 1) + 1);
  const RecordsNear near = RecordsAround(db, user_name, StartingRating, NeighbourCount);
  const int higher = static_cast<int>(std::ssize(near.higher));
  const int NowRanking = higher + 1;
  const int back = higher - NeighbourSkip(NowRanking);
  std::vector<StoredRecord> window(near.higher.end() - back, near.higher.end());
  // Fills up what `back` left of `NeighbourCount`, or less where the ranking ends. The account's
  // own record can be among these.
  window.insert(
      window.end(), near.rest.begin(),
      near.rest.begin() + std::min<std::ptrdiff_t>(std::ssize(near.rest), NeighbourCount - back));
  std::vector<ClassMatchUserData> neighbours;
  for (const StoredRecord& record : window) {
    if (auto player = ParseOpponent(TextOf(record))) neighbours.push_back(std::move(*player));
  }
  return neighbours;
}

}  // namespace

std::variant<RunStart, RunProblem> BeginRun(Connection& db, std::string_view user_name,
                                            std::string_view nickname, std::string_view deck,
                                            Element floor_element, std::int64_t now) {
  // Read before the lock is taken, to hold it for less time. The neighbours may move meanwhile,
  // which does no harm, as the run keeps its own copy of what was read.
  const std::vector<ClassMatchUserData> neighbours = Neighbours(db, user_name);
  Transaction transaction(db, Access::Write);
  db.Lock(AccountKey(user_name));
  if (Holds(db, user_name, now)) return RunProblem::UnderWay;

  // `PutDeck` gives the rating that the record already had, or the starting one for a new record,
  // and the run is then reckoned from it.
  const StoredRecord own{PutDeck(db, user_name, nickname, deck), std::string(user_name),
                         std::string(nickname), std::string(deck)};

  Random random(randombytes_random());
  const std::optional<Opponents> opponents = CreateMachList(neighbours, user_name, random);
  if (!opponents) {
    transaction.Commit();  // the deck stays up for whoever comes next
    return RunProblem::NoOpponent;
  }

  // The player's text must come first: `DeckOf` takes place 0 for the player, and `OpponentOf`
  // takes 1 + battle.
  std::vector<std::string> decks{TextOf(own)};
  for (const ClassMatchUserData& opponent : *opponents) decks.push_back(OpponentText(opponent));
  const RunStart start{RandomHex(RunIdBytes), own.rating};
  // `Holds` has just found that no open run keeps the account, so those still open give way.
  // Closing them before the insert leaves the account one open run.
  db.ExecuteSoon("UPDATE rate_runs SET open = 0 WHERE user_name = $1 AND open = 1", {user_name});
  db.ExecuteSoon(
      "INSERT INTO rate_runs (id, user_name, open, touched_at, rating, floor_element, decks, seeds,"
      " outcomes) VALUES ($1, $2, 1, $3, $4, $5, $6, '', '')",
      {start.run, user_name, now, std::int64_t{own.rating}, std::int64_t{Code(floor_element)},
       Joined(decks, '\n')});
  transaction.Commit();
  return start;
}

std::variant<BattleDeal, RunProblem> BeginBattle(Connection& db, std::string_view user_name,
                                                 std::string_view id, int battle,
                                                 std::int64_t now) {
  Transaction transaction(db, Access::Write);
  db.Lock(AccountKey(user_name));
  std::optional<Run> run = FindRun(db, user_name, id);
  if (!run) return RunProblem::NotFound;
  // With two battles begun, 0 and 1 are answered from the row, 2 is fought now, and 3 is out of
  // turn.
  const int begun = static_cast<int>(run->seeds.size());
  // Must come before the opponent is read: a battle of -1 would pick place 0, the player's own
  // deck.
  if (battle < 0 || battle >= ArenaBattleCount) return RunProblem::OutOfTurn;
  const ClassMatchUserData opponent = OpponentOf(*run, battle);
  // Comes before the check for a closed run, so a game that lost the answer can still ask again
  // after the last battle.
  if (battle < begun) return BattleDeal{run->seeds[battle], opponent};
  if (!run->open) return RunProblem::Over;
  if (battle > begun) return RunProblem::OutOfTurn;

  const std::uint32_t seed = randombytes_random() >> 1;  // a seed is an int on the way
  run->seeds.push_back(seed);
  // Keeps `outcomes` in step with `seeds`; `Change` below reads the entry added here.
  run->outcomes.push_back(
      FightArenaBattle(LineupOf(DeckOf(*run, 0), opponent, run->floor_element, seed)));

  std::vector<int> outcomes;
  for (ArenaOutcome outcome : run->outcomes) outcomes.push_back(static_cast<int>(outcome));
  db.ExecuteSoon(
      "UPDATE rate_runs SET seeds = $1, outcomes = $2, touched_at = $3, open = $4 WHERE id = $5",
      {Joined(run->seeds, ','), Joined(outcomes, ','), now,
       std::int64_t{battle + 1 < ArenaBattleCount}, id});
  // Last, because the counts of ranks that it changes are other writers' too, and stay locked
  // until the commit.
  if (run->record) MoveRecordBy(db, *run->record, Change(*run, battle, opponent));
  transaction.Commit();
  return BattleDeal{seed, opponent};
}

std::variant<RunSummary, RunProblem> CloseRun(Connection& db, std::string_view user_name,
                                              std::string_view id) {
  // A closed run changes no more, as its fifth battle leaves it, so its count needs no lock.
  std::optional<Run> run = FindRun(db, user_name, id);
  // The first look took no lock, so a battle may have been added or the run closed since. Only the
  // second look, under the lock, is used for the summary of a run that was open.
  if (run && run->open) {
    Transaction transaction(db, Access::Write);
    db.Lock(AccountKey(user_name));
    run = FindRun(db, user_name, id);
    if (run && run->open) db.ExecuteSoon("UPDATE rate_runs SET open = 0 WHERE id = $1", {id});
    transaction.Commit();
  }
  if (!run) return RunProblem::NotFound;
  // The rating is where the record stands now, which other changes may have moved too, while the
  // change counts this run's battles alone.
  RunSummary summary{.Rate = run->record ? RatingAt(*run->record) : run->rating,
                     .RateChange = Sum(*run)};
  std::ranges::copy(run->outcomes, summary.outcomes.begin());
  summary.reward = RunReward(run->outcomes);
  return summary;
}

}  // namespace happo
