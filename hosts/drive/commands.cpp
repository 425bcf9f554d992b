/*
 * Turns one line of a script into one JSON answer. RunCommand hands the line to Run, which takes
 * off the first word, finds its row in the command table, checks the arguments against the usage
 * and calls the row's function. A CommandError or a JSON exception becomes an answer with "ok"
 * false, so the script can go on after it; other exceptions pass through to the caller.
 */
#include "hosts/drive/commands.h"

#include <charconv>

#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr std::string_view Blanks = " \t";

struct Command {
  std::string_view name, arguments;
  Json (*run)(Driver&, std::string_view);
};

// clang-format off
constexpr Command Commands[] = {
    {"dump",      "",           commands::Dump},
    {"tap",       "PATH",       commands::Tap},
    {"swipe",     "left|right", commands::Swipe},
    {"type",      "PATH TEXT",  commands::Type},
    {"wait",      "SECONDS",    commands::Wait},
    {"clock",     "MINUTES",    commands::MoveClock},
    {"shot",      "FILE",       commands::Shot},
    {"get",       "KEY",        commands::Get},
    {"set",       "KEY JSON",   commands::Set},
    {"store",     "",           commands::WholeStore},
    {"restart",   "",           commands::Restart},
    {"monkey",    "N",          commands::PlayAtRandom},
    {"heap",      "",           commands::Heap},
    {"catalogue", "",           commands::Catalogue},
    {"battle",    "JSON",       commands::FightBattle},
};
// clang-format on

const Command& Find(std::string_view name) {
  std::string known;
  for (const Command& command : Commands) {
    if (command.name == name) return command;
    known += Cat(' ', command.name);
  }
  throw CommandError(Cat("unknown command \"", name, "\"; the commands are", known));
}

std::string_view Trimmed(std::string_view text) {
  // In text of blanks alone the search gives npos, which min cuts to the size. The next line then
  // finds npos again, and npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

Json Run(Driver& driver, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const Command& command = Find(TakeWord(line));
  // Only presence is compared: "tap" alone and "dump x" both get the usage. What the arguments say
  // is left to the command.
  if (Trimmed(line).empty() != command.arguments.empty()) {
    throw CommandError(Cat("usage: ", command.name, ' ', command.arguments));
  }
  // The blanks around a typed text are typed too.
  return command.run(driver, command.run == commands::Type ? line : Trimmed(line));
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    Json answer = Run(driver, line);
    // A command that returns {} gives null, which turns into an object at this first key.
    answer["ok"] = true;
    return answer;
  } catch (const CommandError& error) {
    return {{"ok", false}, {"error", error.what()}};
  } catch (const Json::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

std::string_view TakeWord(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(Blanks));
  // One blank goes and no more: "A  hi" gives "A" and leaves " hi". Without a blank after the
  // word, min stops at the end.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

double ParseAmount(std::string_view text, double max) {
  double amount = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
  // Trailing letters, as in "5s", leave end short of the text. The range is tested in the positive
  // and then negated, so that NaN is refused too.
  if (error != std::errc() || end != text.end() || !(0 <= amount && amount <= max)) {
    throw CommandError(Cat('"', text, "\" is not a number from 0 to ", max));
  }
  return amount;
}

}  // namespace happo
