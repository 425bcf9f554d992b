// The battle screen: lays its members out, shows a state on them, and listens to the rules. It
// decides nothing.
#pragma once

#include <deque>

#include "battle/banner.h"
#include "battle/battle_log.h"
#include "battle/battle_monster_flame.h"
#include "battle/clear_panel.h"
#include "battle/command_panel.h"
#include "battle/lose_panel.h"
#include "battle/round_bar.h"
#include "battle/skill_info.h"
#include "frame/services.h"

namespace happo {

class CommandInput;
class TutorialController;

class BattleScreen : public BattleListener {
 public:
  struct Taps {
    std::function<void(BMNumber)> battler;
    std::function<void(int slot)> skill;
    std::function<void()> battle, automatic, options, close_results;
  };

  BattleScreen(Node& parent, const BattleState& state, SE& se, const Setting& setting,
               const Taps& taps);

  void OfferHighlights(TutorialController& tutorial);

  // Clears away the last battle. It comes before the set-up, whose passives write to the log.
  void BattleUiSetUp();
  void FillFrames(bool with_enemy_stats, bool against_boss);
  Routine SlideFramesIn();
  void DestroyLog();

  // Each of these brings the whole screen up to date.
  void ShowIdle(std::string_view hint);
  void ShowInput(const CommandInput& input);
  void ShowAction(BMNumber actor);
  void ShowAutoSwitch(bool on, bool enabled);

  void InstantLog(const LogEntry& entry) override;
  void Sounded(Effect effect) override;
  void Acted(BMNumber actor) override { acted_ = actor; }

  RoundBar& round_bar() { return round_bar_; }
  Banner& banner() { return banner_; }
  ClearPanel& clear_panel() { return clear_panel_; }
  LosePanel& lose_panel() { return lose_panel_; }

 private:
  void BM_TextUpdate(std::optional<BMNumber> acting);
  Routine Breathing();

  const BattleState& state_;
  SE& se_;
  const Setting& setting_;
  Node& root_;
  Node& menace_;  // a red glow behind a boss
  Node& Ancur;
  RoundBar round_bar_;
  Node& field_;
  Node& middle_;
  BattleLog log_;
  SkillInfo skill_info_;
  CommandPanel commands_;
  Button* O_AutoButton;
  Button* BattleButton;
  std::deque<BattleMonsterFlame> O_MonsterFlame;
  Banner banner_;
  ClearPanel clear_panel_;
  LosePanel lose_panel_;
  std::optional<BMNumber> acted_;  // since the last action was shown
  Routines breathing_;
};

}  // namespace happo
