// A monster's five stats, a line each: the rank as a letter and as a bar, then the value.
#pragma once

#include "platform/widgets.h"
#include "savedata/monster.h"

namespace happo {

// The letters of one rank, in orange where runes or fusion have raised it.
void ShowRank(Label& label, const Monster& monster, Stat stat);

class StatTable {
 public:
  // Outside a run a monster has no stats, and its ranks stand in for them.
  enum class Values { Stats, Ranks };

  explicit StatTable(Node& column);

  void Show(const Monster& monster, Values values);

 private:
  struct Line {
    Label* rank;
    Bar* bar;
    Label* value;
  };

  Slots<Line, StatCount> lines_{};
};

}  // namespace happo
