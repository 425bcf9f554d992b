// The reveal of something new: a gate of bars closes over the screen and lights up while a seal
// gathers light, shows what has come at full brightness, and bursts open on its view. A tap
// skips to that view; nothing else can be touched meanwhile.
#pragma once

#include <deque>

#include "catalogue/codes.h"
#include "frame/panel.h"
#include "frame/services.h"
#include "platform/widgets.h"

namespace happo {

// One bar of the gate.
class SummontPrefab {
 public:
  // `side` is -1 for the left leaf, and 1 for the right; `row` counts from the top.
  SummontPrefab(Node& leaf, float side, int row);

  void Reset(Color tint);
  void SlideIn() { panel_.SlideIn(); }
  void SlideOut() { panel_.SlideOut(); }
  // Lights the bar, or dims it behind the prize.
  void MonsterSummonEffect();
  void MonsterSummonEffectFalse();

 private:
  Node& bar_;
  Node& O_Summon_Bar;
  Vec2 outside_;
  Panel panel_;
};

class SummonReveal {
 public:
  struct Pace {
    float step;  // from one bar to the next
    float view;  // how long the prize is held up
  };
  static constexpr Pace Stately{0.04f, 1};
  static Pace PaceFor(float BattleSpeed);

  static constexpr Color Plain = theme::Gold, Purple = Rgb(0xdc00ff), Red = Rgb(0xff5000);

  struct Prize {
    std::string sprite;
    std::string_view name;
    Element element = Element::None;  // shown by its mark beside the name, as on every card
    std::string_view badge;  // what makes it special, if anything: "レア", "配合限定"
  };
  static Prize MonsterPrize(int kind);

  struct Show {
    Color tint = Plain;
    Pace pace = Stately;
    // Called once the gate is lit: opens the view behind it, and says what to hold up.
    std::function<Prize()> open_view;
    // Called as the gate bursts open, if there is one.
    std::function<void()> on_burst;
    // A rare prize makes the gate gather with a brighter, quicker light.
    bool rare = false;
  };

  explicit SummonReveal(const Services& services);

  void Play(Show show);
  // A tap ends the reveal at once, on the view that it would have ended on.
  void Skip();

 private:
  void Prepare(const Show& show);
  Routine Run();
  Routine Sweep(float step, void (SummontPrefab::*act)());
  Routine Gather(float seconds);
  Routine HoldUp(float seconds);
  Routine Burst();
  void Land();
  void Open();
  void End();

  Show show_;
  bool opened_ = false;

  SE& se_;
  Node& guard_;
  std::deque<SummontPrefab> O_Summon_Effects;  // in pairs from the top: left, then right
  Node *stand_, *flash_;
  Image *seal_, *rays_, *halo_, *picture_, *element_;
  Label *name_, *badge_;
  Routines playing_;
};

}  // namespace happo
