// The round's effects, a row for each: who, with which skill, on whom, and what came of it.
#pragma once

#include <vector>

#include "battle/rules/battle_listener.h"
#include "platform/widgets.h"

namespace happo {

// Shows a battler's or a crystal's icon. Enemies face the other way.
void ShowActor(Image& icon, const BattleState& state, int actor);

class BattleLog {
 public:
  explicit BattleLog(Node& parent);

  // A round's hundredth row and those after it are dropped.
  void Add(const BattleState& state, const LogEntry& entry);
  void DestroyLog();

 private:
  struct LogPrefab {
    Node& row;
    Image& actor;
    Image& skill;
    Image& target;
    Label& T_Damage;
    Label& unit;
  };

  void AddRow();

  Image& emblem_;
  Node& pane_;
  ScrollList& list_;
  std::vector<LogPrefab> rows_;  // made as they are first needed, then reused
  std::size_t LogCount = 0;
};

}  // namespace happo
