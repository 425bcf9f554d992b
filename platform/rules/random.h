// The game's one source of chance. Cosmetics never draw from it, so one seed gives one game.
#pragma once

#include <cstdint>
#include <random>

namespace happo {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : generator_(seed) {}
  virtual ~Random() = default;

  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  // An int in [min, max). An empty range gives `min` and draws nothing.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
  }

  // A float in [0, 1].
  float Value() { return static_cast<float>(Next() >> 8) / 16777215.f; }

  // A whole draw, to seed a sequence that must be the same however often it is played, such as a
  // battle fought again after the game was closed.
  std::uint32_t NewSeed() { return Next(); }

 protected:
  // Tests override this to script the dice.
  virtual std::uint32_t Next() { return static_cast<std::uint32_t>(generator_()); }

 private:
  std::mt19937 generator_;
};

}  // namespace happo
