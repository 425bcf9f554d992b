// What the rules report while they run. The battle screen is one listener; a battle without a
// screen needs none.
#pragma once

#include "battle/rules/battle_state.h"
#include "catalogue/sprites.h"

namespace happo {

// What an effect did. The entry's `stat` names the stat and its `value` the amount, unless noted.
enum class DmageType {
  Damage,
  Lowered,
  Raised,
  Healed,
  Revived,
  Fixed,
  HPChanged,
  UsesLost,
  UsesGained,
  Rift,
  Miss,            // the target was down
  ConditionGiven,  // `value` is the Condition
  StatGuarded,
  ChangeRefused,
  ConditionRefused,
};

// Shown in the log in place of a skill.
enum class LogIcon {
  None = 9999,
  PriestHeal = OperatorHealIcon,
  ScoutWard = StunProtectionIcon,
  MagicWard = WeaknessProtectionIcon,
  StatLock = StatLockIcon,
};

struct LogEntry {
  int actor;  // a BMNumber, or the number of a crystal's icon
  BMNumber target;
  int skill;  // or a LogIcon
  DmageType type;
  int value = 0;
  Stat stat = Stat::HP;

  bool operator==(const LogEntry&) const = default;
};

// How a step of a skill sounds: 0 to 59, in twelve groups of five.
struct Effect {
  int number;

  constexpr int sound() const { return number / 5; }
};

class BattleListener {
 public:
  virtual ~BattleListener() = default;

  virtual void InstantLog(const LogEntry&) {}
  virtual void Sounded(Effect) {}
  // A battler has carried out its command, which a stunned one does not.
  virtual void Acted(BMNumber) {}
};

}  // namespace happo
