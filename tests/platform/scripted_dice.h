// Dice that do as a test tells them.
#pragma once

#include <deque>

#include "platform/rules/random.h"

namespace happo {

// Gives the scripted draws, and after them the lowest of every range.
class ScriptedDice : public Random {
 public:
  // The next draw gives the option at `index`, if it is a draw among `count`.
  void Then(int index, int count) {
    script_.push_back(static_cast<std::uint32_t>((index + 0.5) / count * 0x1p32));
  }
  void ThenHighest() { script_.push_back(0xffffffff); }
  int draws() const { return draws_; }

 protected:
  std::uint32_t Next() override {
    ++draws_;
    if (script_.empty()) return 0;
    const std::uint32_t next = script_.front();
    script_.pop_front();
    return next;
  }

 private:
  std::deque<std::uint32_t> script_;
  int draws_ = 0;
};

}  // namespace happo
