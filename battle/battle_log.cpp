#include "battle/battle_log.h"

#include "battle/log_texts.h"

namespace happo {
namespace {

constexpr std::size_t MaxRows = 99;
// Five rows show at the smallest height of the screen.
constexpr float RowHeight = 46;
constexpr float RowGap = 4;

}  // namespace

void ShowActor(Image& icon, const BattleState& state, int actor) {
  const bool crystal = actor >= PlayerCrystalIcon;
  icon.SetSprite(sprites::MonsterSortIcon(crystal ? actor : state.BM_ID[actor]))
      .Mirror(!crystal && !IsPlayer(actor));
}

// The pane hangs from the top of its room and is as tall as its rows, up to the whole room, so that
// a log with few rows, or none while the first commands are chosen, leaves the backdrop and the
// emblem rather than a bare box.
BattleLog::BattleLog(Node& parent)
    : emblem_(parent.Image("", "Icon/swords").Size(128).Tint(theme::Raised)),
      pane_(parent.Stack()
                .Anchor(Align::Fill, Align::Start)
                .Box(theme::Pane.Filled(theme::Night.Faded(0.85f)))
                .Pad(0, theme::Tight)
                .Hide()),
      list_(pane_.ScrollList("Log", RowGap).Pad(theme::Tight, 0).Snap(RowHeight + RowGap)) {}

void BattleLog::Add(const BattleState& state, const LogEntry& entry) {
  if (LogCount == MaxRows) return;
  if (LogCount == rows_.size()) AddRow();
  const LogPrefab& row = rows_[LogCount++];
  ShowActor(row.actor, state, entry.actor);
  row.skill.SetSprite(entry.skill == Code(LogIcon::None) ? "" : sprites::SkillIcon(entry.skill));
  ShowActor(row.target, state, entry.target);
  row.T_Damage.SetText(RowText(entry)).SetColor(SmallTextColorOf(entry.type));
  row.unit.Show(entry.type == DmageType::Damage);
  // Tinted by whom it befell, so that harm to the party stands out while the rows rush by.
  const Color side = IsPlayer(entry.target) ? theme::Diamond : theme::Alarm;
  row.row.Box(Flat(side.Faded(0.08f), theme::Tight)).Show();
  emblem_.Hide();
  pane_.Show();
  list_.ScrollToEnd();
}

void BattleLog::DestroyLog() {
  for (const LogPrefab& row : rows_) row.row.Hide();
  LogCount = 0;
  emblem_.Show();
  pane_.Hide();
}

void BattleLog::AddRow() {
  auto& row = list_.Row(Cat("Row", rows_.size()), theme::Gap).Height(RowHeight);
  rows_.push_back({row, row.Image("Actor").Size(RowHeight),
                   row.Image("Skill").Size(RowHeight * 0.75f), row.Image("Target").Size(RowHeight),
                   row.Label("Text", theme::Body.Sized(32)).OneLine(),
                   row.Label("", theme::Caption, "ダメージ").OneLine()});
}

}  // namespace happo
