// happo-arena: the command line.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <span>

#include "arena/rules/record_rules.h"
#include "server/commands/gate.h"
#include "server/commands/rate.h"
#include "server/commands/seed.h"
#include "server/commands/serve.h"
#include "server/support/secrets.h"
#include "server/support/text.h"

namespace happo {
namespace {

// Binds the flags to the fields of `options` by reference: the parse writes there, so `options`
// must outlive it. What the fields hold now is what the help shows as defaults.
void AddServeFlags(CLI::App& command, ServeOptions& options) {
  ServiceSettings& service = options.service;
  command.add_option("--listen", options.listen, "HOST:PORT; port 0 takes any free one")
      ->capture_default_str();
  command.add_option("--outbox", options.outbox, "Write each mail to a file in this folder");
  command.add_option("--smtp", options.smtp,
                     "Send mail through smtp[s]://[USER:PASSWORD@]HOST:PORT");
  command.add_option("--web", service.web_folder, "Serve the phone build from this folder")
      ->check(CLI::ExistingDirectory);
  command.add_option("--public-url", service.public_url,
                     "Where mailed links lead; by default, where it listens");
  command.add_option("--mail-from", options.mail_from, "The sender of its mail")
      ->capture_default_str();
  command.add_option("--app-key", service.app_key, "Require this X-App-Key of the game");
  // The comma lets one string hold several entries, which a value from an environment variable
  // needs.
  command
      .add_option("--allow-origin", service.allowed_origins,
                  "Let pages of these origins call the service")
      ->delimiter(',');
  command
      .add_option("--trust-proxy", service.trusted_proxies,
                  "Believe X-Forwarded-For from proxies at these addresses or networks")
      ->delimiter(',');
}

void AddGateFlags(CLI::App& command, GateOptions& options) {
  command.add_option("--version", options.version, "The only version of the game that is let in");
  auto* maintenance = command.add_option("--maintenance", options.maintenance,
                                         "Close the arena, and show this text");
  // CLI11 applies this both ways, and counts a value from the environment as given. `IsOverruled`
  // therefore has to keep the variable of one from clashing with the other on the command line.
  command.add_flag("--open", options.open, "End the maintenance")->excludes(maintenance);
}

// A flag on the command line holds over the variable of one that it excludes.
bool IsOverruled(std::string_view flag, std::span<char*> arguments) {
  // In each pair, a flag whose variable is to be ignored, then the argument that causes it.
  constexpr std::pair<std::string_view, std::string_view> Rivals[] = {{"outbox", "--smtp"},
                                                                      {"smtp", "--outbox"},
                                                                      {"open", "--maintenance"},
                                                                      {"maintenance", "--open"}};
  // Compares only what stands before an equals sign: --smtp=URL counts as --smtp, so for the flag
  // `outbox` this is true and HAPPO_ARENA_OUTBOX goes unread.
  return std::ranges::any_of(arguments, [&](std::string_view argument) {
    return std::ranges::count(Rivals, std::pair{flag, TakeUntil(argument, '=')}) > 0;
  });
}

// --mail-from is also HAPPO_ARENA_MAIL_FROM, and so on.
void ReadFlagsFromEnvironment(CLI::App& command, std::span<char*> arguments) {
  for (CLI::Option* option : command.get_options()) {
    // Positional arguments such as USER have no long name, and so get no variable.
    if (option == command.get_help_ptr() || option->get_lnames().empty()) continue;
    // CLI11 keeps long names without their dashes, the form in which `Rivals` has them.
    const std::string flag = option->get_lnames().front();
    if (IsOverruled(flag, arguments)) continue;
    std::string name = "HAPPO_ARENA_";
    for (const char c : flag) name += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    option->envname(name);
  }
}

// Declares the flags, parses, then runs the chosen command and returns the exit code. The
// variables come before `app` because its options hold references to them.
int Run(int argc, char** argv) {
  constexpr int MostHouseOpponents = 100'000'000;
  std::string location;
  ServeOptions serve_options;
  GateOptions gate_options;
  int house_opponents = 0;
  std::string rated_user;
  int rating = 0;

  CLI::App app("The online arena of 八方迷宮", "happo-arena");
  // Exactly one, so just one of the four branches at the end is taken.
  app.require_subcommand(1);
  CLI::App* serve = app.add_subcommand("serve", "Run the service");
  CLI::App* gate =
      app.add_subcommand("gate", "Show or change the required version and the maintenance notice");
  CLI::App* seed = app.add_subcommand("seed", "Add house opponents");
  CLI::App* rate = app.add_subcommand("rate", "Set one player's rating by hand");
  AddServeFlags(*serve, serve_options);
  AddGateFlags(*gate, gate_options);
  seed->add_option("N", house_opponents, "How many")
      ->required()
      ->check(CLI::Range(0, MostHouseOpponents));
  rate->add_option("USER", rated_user, "The player's user name")->required();
  // Both limits are allowed themselves; a rating beyond them fails the parse, before the database
  // is opened.
  rate->add_option("RATING", rating, "The new rating")
      ->required()
      ->check(CLI::Range(-RatingLimit, RatingLimit));
  for (CLI::App* command : {serve, gate, seed, rate}) {
    command->add_option("--db", location, "An SQLite file, or postgresql://…")->required();
    // Must follow the last option added to the command and precede the parse, which is when CLI11
    // reads the variables. One that is set also satisfies `required`, so HAPPO_ARENA_DB can stand
    // in for --db.
    ReadFlagsFromEnvironment(*command, {argv, argv + argc});
  }
  // The macro returns from `Run` on wrong arguments, and also when help is asked for, so neither
  // needs a database.
  CLI11_PARSE(app, argc, argv);

  StartSecrets();
  Database database(location);
  if (serve->parsed()) Serve(database, std::move(serve_options));
  if (gate->parsed()) ChangeGate(database, gate_options);
  if (seed->parsed()) Seed(database, house_opponents);
  // A false result becomes exit code 1; the other commands end in 0 unless they throw.
  if (rate->parsed()) return SetRating(database, rated_user, rating) ? 0 : 1;
  return 0;
}

}  // namespace
}  // namespace happo

// Turns an exception that got this far into one line on stderr and exit code 1, instead of an
// abort.
int main(int argc, char** argv) {
  try {
    return happo::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "happo-arena: %s\n", error.what());
    return 1;
  }
}
