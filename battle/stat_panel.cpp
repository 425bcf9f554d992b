#include "battle/stat_panel.h"

#include "battle/log_texts.h"

namespace happo {
namespace {

constexpr float LineHeight = 32;
constexpr float FigureGap = 5;  // between a stat's name and its figure
// Two stats share a line while their figures are short: at the smallest text a card holds "POW 99"
// and "DEF 99" side by side with room between, but "POW 999" would touch "DEF".
constexpr int PairedBelow = 100;

// For ATK and POW, and then for DEF and SPD: a figure stands well clear of the name beside it, so
// that "1 DEF" never reads as one word.
constexpr Insets PairPadding[2] = {{.right = 7, .left = 2}, {.right = 4, .left = 7}};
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
      figures_(root_.Stack()) {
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
  const Form form = largest < PairedBelow ? Form::Pairs : Form::OnePerLine;
  if (form != form_) Build(form);

  T_HP.SetText(Cat("HP ", StatusText(state.BM_HP[battler])));
  for (std::size_t i = 0; i < CombatStats.size(); ++i) {
    const int value = state.stat(battler, CombatStats[i]);
    values_[i]->SetText(StatusText(value)).SetColor(Trend(value, at_start_[i]));
  }
}

void StatPanel::Build(Form form) {
  form_ = form;
  figures_.Clear();
  auto& grid = figures_.Grid("", form == Form::Pairs ? 2 : 1);
  for (std::size_t i = 0; i < CombatStats.size(); ++i) {
    const std::string_view name = StatKeyword(CombatStats[i]);
    auto& cell = grid.Row("", FigureGap)
                     .Height(LineHeight)
                     .Pad(form == Form::Pairs ? PairPadding[i % 2] : LinePadding);
    cell.Label("", theme::Caption, name).OneLine();
    values_[i] = &cell.Label(Cat(name), theme::Small.Right()).OneLine().Grow();
  }
}

}  // namespace happo
