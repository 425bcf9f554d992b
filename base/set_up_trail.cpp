/*
 * Shows how far the choice of a run has come. The constructor builds the row once and keeps
 * pointers to the parts that change, and ShowStep updates them from the step and the run.
 */
#include "base/set_up_trail.h"

#include "base/dungeon_looks.h"
#include "catalogue/sprites.h"
#include "savedata/run_data.h"

namespace happo {
namespace {

// Indexed by SetUpStep, so the order must match that enum.
constexpr Slots<std::string_view, SetUpStepCount> Instructions{
    "ダンジョンを選択してください", "オペレーターをSETしてください", "アイテムをSETしてください",
    "モンスターを3体SETしてください"};

Image& AddMark(Node& row, std::string name) {
  return row.Stack().Size(68).Box(theme::Well.Rounded(10)).Image(std::move(name));
}

}  // namespace

SetUpTrail::SetUpTrail(Node& column, std::function<void()> on_start_over,
                       std::function<void()> on_home) {
  auto& row = column.Row("Trail").Box(theme::Pane);
  auto& marks = row.Row("Chosen", theme::Tight).Pad(14, 0).OnTap(std::move(on_start_over));
  O_DungeonIcons = &AddMark(marks, "Dungeon").Size(56);
  O_OperatorIcons = &AddMark(marks, "Operator");
  O_ItemIcon = &AddMark(marks, "Item");
  T_DungeonSetMassage = &row.Label("Instruction", theme::Body.Centred()).OneLine().Grow();
  row.Button("Home", "", theme::Quiet, std::move(on_home)).SetIcon("Icon/home", 56);
}

void SetUpTrail::ShowStep(SetUpStep step, const RunData& run) {
  T_DungeonSetMassage->SetText(Instructions[step]);
  // A mark appears once its step is passed: at Item the dungeon and operator show, and the item
  // does not.
  O_DungeonIcons->Show(step > SetUpStep::Dungeon);
  // The dungeon's look is not needed until the first step is passed.
  if (O_DungeonIcons->shown()) LookOf(run.Dungeon_Type).Mark(*O_DungeonIcons);
  O_OperatorIcons->SetSprite(sprites::OperatorIcon(run.UseOperatorNumber))
      .Show(step > SetUpStep::Operator);
  O_ItemIcon->SetSprite(sprites::ItemIcon(run.UseItemNumber)).Show(step > SetUpStep::Item);
}

}  // namespace happo
