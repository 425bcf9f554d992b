/*
 * Builds a line for each stat once, and refills the same lines on every Show. ShowRank stands
 * apart from the table, so that a rank can be written into a label elsewhere in the same way.
 */
#include "monsters/stat_table.h"

#include "savedata/stat_formulas.h"

namespace happo {
namespace {

constexpr Color RaisedRank = Rgb(0xffb400);

// HP is the one stat with a current value, so it reads as current over maximum, such as "80 /
// 120". In Ranks mode it is a bare number like the others.
std::string ValueText(const Monster& monster, Stat stat, StatTable::Values values) {
  if (values == StatTable::Values::Ranks) return Cat(Ranks(monster)[stat]);
  if (stat == Stat::HP) return Cat(monster.HP, " / ", monster.stats[stat]);
  return Cat(monster.stats[stat]);
}

}  // namespace

void ShowRank(Label& label, const Monster& monster, Stat stat) {
  label.SetText(MonsterStatusRankToString(Ranks(monster)[stat]));
  label.SetColor(monster.AddRank[stat] > 0 ? RaisedRank : White);
}

StatTable::StatTable(Node& column) {
  auto& table = column.Column("Stats", theme::Gap).Pad(theme::Tight);
  for (Stat stat : Stats) {
    auto& line = table.Row(std::string{StatKeyword(stat)}, theme::Gap);
    line.Label("", theme::Body.In(theme::Dim), StatKeyword(stat)).OneLine().Width(84);
    lines_[stat] = {&line.Label("Rank", theme::Heading.Centred()).OneLine().Width(92),
                    &line.Bar("Bar", theme::Gold).Height(18).Grow(),
                    &line.Label("Value", theme::Body.Sized(32).Right()).OneLine()};
  }
}

void StatTable::Show(const Monster& monster, Values values) {
  const Color color = theme::Elements[Code(DB::MonsterElement[monster.ID])].main;
  float widest = 0;
  for (Stat stat : Stats) {
    const Line& line = lines_[stat];
    ShowRank(*line.rank, monster, stat);
    // The cast comes before the division, because whole numbers would give 0 for each rank below
    // MaxRank.
    line.bar->SetColor(color).GlideTo(static_cast<float>(Ranks(monster)[stat]) / MaxRank);
    // The widest text is known only after all the lines are set, so the widths follow in a second
    // loop.
    widest = std::max(widest, line.value->SetText(ValueText(monster, stat, values)).ContentWidth());
  }
  // One width for all the values keeps the bars comparable.
  for (const Line& line : lines_) line.value->Width(widest + theme::Gap);
}

}  // namespace happo
