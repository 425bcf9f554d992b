// Rate runs, fought by the service. A run keeps its own copy of the six decks when it begins. Each
// battle's seed is drawn when the game begins that battle, and the battle is fought and its change
// of rating saved in the same transaction, so a battle counts once begun, whatever the game does
// next.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "arena/rules/run_answers.h"
#include "catalogue/codes.h"
#include "server/db/connection.h"

namespace happo {

// A run that has begun a battle holds its account this long after its last step; one that has not
// yet begun one gives way at once, so a game killed before it could note the run loses nothing.
inline constexpr std::chrono::minutes RunHold{60};

enum class RunProblem {
  NoOpponent,  // nobody else near the rating
  UnderWay,    // another run of the account holds it
  NotFound,    // no such run of this account
  OutOfTurn,   // not the next battle, nor one already begun
  Over,        // closed before this battle began
};

// Saves the deck, which must be legal, as the record of its user name, even when nobody else can be
// met, and draws five opponents from around its rank. Closes the account's runs that give way.
std::variant<RunStart, RunProblem> BeginRun(Connection& db, std::string_view user_name,
                                            std::string_view nickname, std::string_view deck,
                                            Element floor_element, std::int64_t now);

// The next battle's seed and opponent, or again those of one already begun.
std::variant<BattleDeal, RunProblem> BeginBattle(Connection& db, std::string_view user_name,
                                                 std::string_view run, int battle,
                                                 std::int64_t now);

// No more battles. Says how the run went, as often as it is asked.
std::variant<RunSummary, RunProblem> CloseRun(Connection& db, std::string_view user_name,
                                              std::string_view run);

}  // namespace happo
