// Plays at random and impatiently, to find crashes and places with no way out.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/geometry.h"

namespace happo {

class Driver;

class Monkey {
 public:
  // How often each thing was done: "tap Dungeon/Rooms/N", "double tap", "wait".
  using Tally = std::map<std::string, int>;

  // Its dice are its own, so that it leaves the game's alone.
  Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), dice_(seed) {}

  // Throws CommandError at a dead end: nothing can be tapped for minutes, or thousands of steps
  // lead to no other scene, room or battle.
  Tally Play(int steps);

  // Whether it has got nowhere for so long that it is now only looking for the way on.
  bool is_lost() const;

 private:
  // What changes when the player gets on. Opening and closing a menu does not count.
  using Whereabouts = std::tuple<std::string, int, int, int, int>;

  void NoteHeadway();
  std::vector<std::string> AwaitChoices();
  void Act(std::span<const std::string> choices);
  const std::string* Choose(std::span<const std::string> choices);
  void Tap(const std::string& path);
  void Poke();
  void Wait();
  int Below(std::size_t count) { return static_cast<int>(dice_() % count); }
  const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

  Driver& driver_;
  std::mt19937 dice_;
  Tally tally_;
  Whereabouts whereabouts_;
  int futile_steps_ = 0;
  bool eager_ = false;
  Vec2 finger_;  // where it last touched
};

}  // namespace happo
