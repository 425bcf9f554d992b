// The best scores, floors and times; and once the tactics are open, how they work.
#pragma once

#include "base/base_frame.h"

namespace happo {

class RecordsScreen {
 public:
  explicit RecordsScreen(BaseFrame& frame);

  void OpneDataContents(std::function<void()> on_back);

 private:
  Node& AddDungeon(DungeonKind kind);
  void AddScores(DungeonKind kind, int score, int floor);

  BaseFrame& frame_;
  Node& screen_;
  Node& list_;
  PopUp tactics_help_;
  Button& help_button_;
};

}  // namespace happo
