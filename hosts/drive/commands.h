// The driver's commands. Each takes the rest of its line and gives what its answer holds besides
// "ok", or throws CommandError.
#pragma once

#include <string_view>

#include "hosts/common/json.h"
#include "hosts/drive/driver.h"

namespace happo {

// Carries out one line of a script, and gives its whole answer.
Json RunCommand(Driver& driver, std::string_view line);

// Takes the first word, and the blank after it, off `text`.
std::string_view TakeWord(std::string_view& text);
// The number from 0 to `max` that the whole of `text` spells.
double ParseAmount(std::string_view text, double max);

namespace commands {

Json Dump(Driver& driver, std::string_view arguments);
Json Shot(Driver& driver, std::string_view arguments);
Json Heap(Driver& driver, std::string_view arguments);

Json Tap(Driver& driver, std::string_view arguments);
Json Swipe(Driver& driver, std::string_view arguments);
Json Type(Driver& driver, std::string_view arguments);
Json Wait(Driver& driver, std::string_view arguments);
Json MoveClock(Driver& driver, std::string_view arguments);
Json PlayAtRandom(Driver& driver, std::string_view arguments);

Json Get(Driver& driver, std::string_view arguments);
Json Set(Driver& driver, std::string_view arguments);
Json WholeStore(Driver& driver, std::string_view arguments);
Json Restart(Driver& driver, std::string_view arguments);

Json Catalogue(Driver& driver, std::string_view arguments);
Json FightBattle(Driver& driver, std::string_view arguments);

}  // namespace commands
}  // namespace happo
