// One battler's frame: its picture, element, condition, HP and stats, and all that happens to it.
#pragma once

#include "battle/floating_texts.h"
#include "battle/stat_panel.h"
#include "frame/panel.h"

namespace happo {

class BattleMonsterFlame {
 public:
  enum class Stance { None, Commanded, Target, Acting };

  BattleMonsterFlame(Node& row, const BattleState& state, BMNumber battler,
                     std::function<void()> on_tap);

  // Between a card's edge and its picture, on either side.
  static constexpr float CardSide = 6, PictureSide = 6;
  static constexpr float PictureInset = 2 * (CardSide + PictureSide);

  // Fills the frame for a new battle and puts it off the screen. Without its stats it shows the
  // monster's name.
  void InstantMonsterData(bool with_stats, bool boss);
  void SlideIn();
  void UpdateStatus();

  void SetTappable(bool tappable) { card_.Inert(!tappable); }
  void SetStance(Stance stance);
  // The skill and target that the monster has been given.
  void ShowCommand(bool shown);
  // Recoils and flashes, or glows.
  void Suffer(const LogEntry& entry);
  // Leaps at its foes and back.
  void Lunge();
  // Swells and shrinks a little while it waits, by the time in seconds.
  void Breathe(float time);

  Node& card() const { return card_; }
  FloatingTexts& floating_texts() { return floating_texts_; }

 private:
  void AddMarks();
  BoxStyle Ground() const;
  void Glow(Color color);
  // Fades when it falls, and comes back when it is raised.
  void Fall(bool down);

  const BattleState& state_;
  BMNumber battler_;
  Node& place_;
  Panel slide_;
  Node& card_;
  Node& portrait_;
  Image& picture_;
  Bar& HPSlider;
  Label& name_;
  StatPanel stats_;
  Node& glow_;
  Node& O_MonsterGuard;
  FloatingTexts floating_texts_;
  Image* element_;
  Image* condition_;
  Node* boss_mark_;
  Node* O_ActionText;
  Image* command_skill_;
  Image* command_target_;
  Stance stance_ = Stance::None;
  bool down_ = false;
  Routines stepping_, glowing_, pulsing_, lunging_, recoiling_, falling_;
};

}  // namespace happo
