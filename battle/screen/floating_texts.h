// The outlined numbers and words that spring up over one battler.
#pragma once

#include "battle/battle_listener.h"
#include "platform/widgets.h"

namespace happo {

class FloatingTexts {
 public:
  explicit FloatingTexts(Node& over) : layer_(over.Stack("Floating").Float()) {}

  // A round's twentieth text and those after it are dropped.
  void InstantText(const LogEntry& entry);
  // Texts still showing live out their two seconds.
  void NewRound() { LogCount = 0; }
  void Clear() { layer_.Clear(); }

 private:
  Node& layer_;
  int LogCount = 0;
  double moment_ = -1;
  std::size_t at_that_moment_ = 0;
};

}  // namespace happo
