// The outlined numbers and words that spring up over one battler's picture.
#pragma once

#include "battle/rules/battle_listener.h"
#include "platform/widgets.h"

namespace happo {

class FloatingTexts {
 public:
  // Enough to read a few texts before they are cleared.
  static constexpr float ReadingSeconds = 1.2f;

  // The texts stand over `picture`, in front of whatever else `card` holds, and move with it.
  FloatingTexts(Node& card, const Node& picture);

  // A round's twentieth text and those after it are dropped. The texts stand one under another, a
  // gap between them, in the order of their events, and the oldest give way to a new one that would
  // not fit.
  void InstantText(const LogEntry& entry);
  void NewRound() { LogCount = 0; }
  // Input is open, and what happened before it has been read.
  void Clear() { layer_.Clear(); }

 private:
  void MakeRoom(float height);

  Node& layer_;
  int LogCount = 0;
};

}  // namespace happo
