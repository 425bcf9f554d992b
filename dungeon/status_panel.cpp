/*
 * Builds a hidden row of fixed height and fills it from a player state. The constructor makes the
 * widgets once and keeps pointers to those that change; Show then only rewrites their texts,
 * sprites and colours, so it has to be called again whenever the state changes. Nothing here
 * unhides the row: that is left to the holder of node().
 */
#include "dungeon/status_panel.h"

#include "dungeon/rules/travel.h"
#include "frame/tutorial_controller.h"

namespace happo {
namespace {

constexpr float Height = 264;

}  // namespace

StatusPanel::StatusPanel(Node& column, Taps taps)
    : root_(column.Row("Status", theme::Gap).Height(Height).Hide()) {
  auto& pane = root_.Column().Grow().Box(theme::Pane);
  AddFloor(pane, std::move(taps.floor));
  // The outer stack's side padding keeps this thin dividing line short of the pane's edges.
  pane.Stack().Height(2).Pad(theme::Gap, 0).Stack().Box(Flat(theme::Raised));
  AddStamina(pane, std::move(taps.meat));
  AddMiniMap();
}

void StatusPanel::AddFloor(Node& pane, std::function<void()> on_tap) {
  floor_ = &pane.Row("Floor", theme::Gap).Grow().Pad(theme::Gap).OnTap(std::move(on_tap));
  O_OperatorIcon = &floor_->Image("Operator").Size(96);
  T_DungeonFloor = &floor_->Label("Number", theme::Title.Sized(56)).OneLine().Grow();
  O_FloorElementIcon = &floor_->Image("Element").Size(52);
  element_name_ = &floor_->Label("ElementName", theme::Body).Width(124).OneLine();
  floor_->Image("More", "Icon/right").Size(28).Tint(theme::Dim);
}

void StatusPanel::AddStamina(Node& pane, std::function<void()> on_meat) {
  stamina_ = &pane.Row("Stamina", theme::Margin).Grow().Pad({16, 16, 16, theme::Margin});
  auto& gauge = stamina_->Column("", 12).Grow().Justify(Align::Centre);
  auto& figures = gauge.Row();
  figures.Label("Caption", theme::Caption, "STAMINA");
  T_STAMINA = &figures.Label("Amount", theme::Heading.Right()).OneLine().Grow();
  S_STAMINASlider = &gauge.Bar("Gauge", theme::Gold).Height(20);

  auto& meat = stamina_->Stack("Meat").Size(theme::TapSize).OnTap(std::move(on_meat));
  meat.Image("Icon", sprites::ItemIcon(Item::Meat));
  meat_count_ = &meat.Label("Count", theme::Body.Outlined(5)).OneLine().Pad(6, 2);
  meat_count_->Anchor(Align::End, Align::End);
}

void StatusPanel::AddMiniMap() {
  mini_map_ = &root_.Grid("MiniMap", MapSide, 2).Size(Height).Box(theme::Pane).Pad(14);
  // Show fills the cells by this same index, so the order of creation has to match the numbering
  // that CellOnMiniMap uses.
  for (int cell = 0; cell < MapCells; ++cell)
    MiniMap[cell] = &mini_map_->Image(Cat(cell)).Aspect(1);
}

void StatusPanel::Show(const PlayerState& state) {
  O_OperatorIcon->SetSprite(sprites::OperatorIcon(state.UseOperatorNumber));
  T_DungeonFloor->SetText(Cat(state.Dungeon_Floor, 'F'));
  O_FloorElementIcon->SetSprite(sprites::ElementIcon(state.FloorElement));
  element_name_->SetText(Cat(ElementName(state.FloorElement), "の階層"));

  // One test colours both the figures and the gauge, so they turn to the warning together.
  const bool low = StaminaIsLow(state);
  T_STAMINA->SetText(Cat(state.Dungeon_Stamina, " / ", state.Dungeon_MAXStamina))
      .SetColor(low ? StaminaWarning : White);
  // A maximum of 0 is divided as 1, which avoids a division by zero. The cast keeps the fraction:
  // 15 of 20 glides to 0.75, where whole numbers would give 0.
  S_STAMINASlider->SetColor(low ? StaminaWarning : theme::Gold)
      .GlideTo(static_cast<float>(state.Dungeon_Stamina) / std::max(state.Dungeon_MAXStamina, 1));
  // The count is written even when it is 0; only its colour tells that no meat is held.
  meat_count_->SetText(Cat(state.UserItem[Item::Meat]))
      .SetColor(state.Holds(Item::Meat) ? White : theme::Alarm);

  for (int cell = 0; cell < MapCells; ++cell) {
    MiniMap[cell]->SetSprite(sprites::MiniMapIcon(CellOnMiniMap(state, cell)));
  }
}

void StatusPanel::OfferHighlights(TutorialController& tutorial) const {
  tutorial.PointAt(Highlight::OperatorAndFloor, *floor_);
  tutorial.PointAt(Highlight::Stamina, *stamina_);
  tutorial.PointAt(Highlight::MiniMap, *mini_map_);
}

}  // namespace happo
