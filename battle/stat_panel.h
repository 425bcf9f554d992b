// A battler's five stats in figures, coloured by how they have moved since the battle began.
#pragma once

#include "battle/rules/battle_state.h"
#include "platform/widgets.h"

namespace happo {

// Above a million, in thousands.
std::string StatusText(int value);

class StatPanel {
 public:
  explicit StatPanel(Node& parent);

  // Takes the present stats as those to compare with.
  void Begin(const BattleState& state, BMNumber battler);
  void Update(const BattleState& state, BMNumber battler);
  void Show(bool shown) { root_.Show(shown); }
  // Where the four stats stand, which a command chosen may cover while they are hidden.
  Node& table() const { return table_; }
  void ShowFigures(bool shown);

 private:
  // A frame is narrow: four names over figures of up to three digits fit across it, longer
  // figures take a line each.
  enum class Form { Abreast, OnePerLine };

  void Build(Form form);

  Node& root_;
  Label& T_HP;
  Node& table_;
  Node& figures_;
  Form form_ = Form::Abreast;
  std::array<Label*, CombatStats.size()> values_{};
  std::array<int, CombatStats.size()> at_start_{};
};

}  // namespace happo
