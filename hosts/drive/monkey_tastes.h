// What the monkey likes to tap. With no tastes it would give up every run on its first floor.
#pragma once

#include <string>
#include <string_view>

namespace happo {

enum class Mood {
  Curious,  // looks into everything
  Eager,    // pushes on
  Lost,     // pushes on, and will not give up, which would hide a room that has no way out
};

// A path without its numbers: the same for every row of a list.
std::string KindOfWidget(std::string_view path);

// A weight, beside those of the other kinds on the screen.
int Appeal(std::string_view kind, Mood mood);

}  // namespace happo
