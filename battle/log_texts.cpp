/*
 * Turns a LogEntry into the words and colour that tell the player of it. RowText has wording for
 * each DmageType; FloatingText words three of them its own way and passes the rest to RowText, so
 * a change there can show in both places. ColorOf goes by the type alone.
 */
#include "battle/log_texts.h"

#include "platform/rules/strings.h"
#include "platform/theme.h"

namespace happo {

std::string RowText(const LogEntry& entry) {
  const std::string_view stat = StatKeyword(entry.stat);
  // There is no default and no return after the switch, so a new DmageType needs a case here.
  switch (entry.type) {
    case DmageType::Damage:
      return Cat(entry.value);
    case DmageType::Lowered:
      // No sign is added, unlike for a raise: the value is printed with whatever sign it has.
      return Cat(stat, "  ", entry.value);
    case DmageType::Raised:
    case DmageType::Healed:
      return Cat(stat, " + ", entry.value);
    case DmageType::Revived:
      return "復活  HP = 1";
    case DmageType::Fixed:
      return Cat(entry.stat == Stat::POW ? "" : " ", stat, " = ", entry.value);
    case DmageType::HPChanged:
      return Cat(" HP ", entry.value);
    case DmageType::UsesLost:
      return Cat(" 残り回数 ", entry.value);
    case DmageType::UsesGained:
      return Cat(" SP + ", entry.value);
    case DmageType::Rift:
      return " 裂目出現";
    case DmageType::Miss:
      return "対象のHPは0";
    case DmageType::ConditionGiven:
      return Cat(ConditionName(Condition{entry.value}));
    case DmageType::StatGuarded:
      return Cat(stat, "保護");
    case DmageType::ChangeRefused:
      return "変動保護";
    case DmageType::ConditionRefused:
      return "状態保護";
  }
}

std::string FloatingText(const LogEntry& entry) {
  switch (entry.type) {
    case DmageType::Revived:
      // A revival gets a row in the log but no floating text.
      return "";
    case DmageType::UsesLost:
      return Cat(" SP ", entry.value);
    case DmageType::Miss:
      return "MISS";
    default:
      return RowText(entry);
  }
}

Color ColorOf(DmageType type) {
  switch (type) {
    case DmageType::Raised:
      return Rgb(0xff4500);
    case DmageType::Lowered:
      return Rgb(0x00bfff);
    case DmageType::Healed:
    case DmageType::Revived:
      return Rgb(0xadff2f);
    case DmageType::ConditionGiven:
      return theme::Gold;
    case DmageType::Miss:
      return theme::Dim;
    default:
      return theme::Ink;
  }
}

}  // namespace happo
