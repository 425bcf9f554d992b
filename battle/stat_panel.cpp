#include "battle/stat_panel.h"

#include "battle/log_texts.h"

namespace happo {
namespace {

constexpr float LineHeight = 32;
constexpr float FigureGap = 5;  // between a stat's name and its figure
// Four stats stand abreast, each its name over its figure, while a quarter of a card holds the
// figure: "999" does at the smallest text, "2348" does not. Beside each other on one line, a
// name and a figure of three digits would already touch the next name.
constexpr int AbreastBelow = 1'000;
// The names alone fill a card's width, with no room between them, so every other stat stands on
// a tile, and the tiles tell "POW" from "SPD".
constexpr BoxStyle StatTile = Flat(theme::Night, 8);

constexpr Insets LinePadding{.right = 16, .left = 16};

Color Trend(int value, int at_start) {
  if (value == at_start) return theme::Ink;
  return SmallTextColorOf(value > at_start ? DmageType::Raised : DmageType::Lowered);
}

}  // namespace

std::string StatusText(int value) {
  return value > 1'000'000 ? Cat(value / 1000, " K") : Cat(value);
}

StatPanel::StatPanel(Node& parent)
    : root_(parent.Column("Status")),
      T_HP(root_.Label("HP", theme::Body.Centred()).OneLine().Height(38)),
      table_(root_.Stack()),
      figures_(table_.Stack()) {
  Build(form_);
}

void StatPanel::Begin(const BattleState& state, BMNumber battler) {
  for (std::size_t i = 0; i < CombatStats.size(); ++i)
    at_start_[i] = state.stat(battler, CombatStats[i]);
}

void StatPanel::Update(const BattleState& state, BMNumber battler) {
  // One shape for a whole row of cards, so that their pictures stay of a size.
  int largest = 0;
  for (BMNumber each : SideOf(battler)) {
    for (Stat stat : CombatStats) largest = std::max(largest, state.stat(each, stat));
  }
  const Form form = largest < AbreastBelow ? Form::Abreast : Form::OnePerLine;
  if (form != form_) Build(form);

  T_HP.SetText(Cat("HP ", StatusText(state.BM_HP[battler])));
  for (std::size_t i = 0; i < CombatStats.size(); ++i) {
    const int value = state.stat(battler, CombatStats[i]);
    values_[i]->SetText(StatusText(value)).SetColor(Trend(value, at_start_[i]));
  }
}

void StatPanel::ShowFigures(bool shown) { figures_.Opacity(shown ? 1 : 0); }

void StatPanel::Build(Form form) {
  form_ = form;
  figures_.Clear();
  const bool abreast = form == Form::Abreast;
  auto& grid = figures_.Grid("", abreast ? static_cast<int>(CombatStats.size()) : 1);
  for (std::size_t i = 0; i < CombatStats.size(); ++i) {
    const std::string_view name = StatKeyword(CombatStats[i]);
    if (abreast) {
      auto& cell = grid.Column();
      if (i % 2 == 0) cell.Box(StatTile);
      cell.Label("", theme::Caption.Centred(), name).OneLine().Height(LineHeight);
      values_[i] = &cell.Label(Cat(name), theme::Small.Centred()).OneLine().Height(LineHeight);
    } else {
      auto& cell = grid.Row("", FigureGap).Height(LineHeight).Pad(LinePadding);
      cell.Label("", theme::Caption, name).OneLine();
      values_[i] = &cell.Label(Cat(name), theme::Small.Right()).OneLine().Grow();
    }
  }
}

}  // namespace happo
