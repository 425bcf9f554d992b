// How the run stands, above the party's room: floor, operator, stamina and the mini-map.
#pragma once

#include "platform/widgets.h"
#include "savedata/player_state.h"

namespace happo {

class TutorialController;

inline constexpr Color StaminaWarning = Rgb(0xff5000);

// The limit is a fixed amount, not a share of the maximum: 5 is low whether the maximum is 10 or
// 100, and 6 is not.
inline bool StaminaIsLow(const RunData& run) { return run.Dungeon_Stamina <= 5; }

class StatusPanel {
 public:
  struct Taps {
    std::function<void()> floor, meat;
  };

  StatusPanel(Node& column, Taps taps);

  void Show(const PlayerState& state);
  void OfferHighlights(TutorialController& tutorial) const;
  Node& node() const { return root_; }

 private:
  void AddFloor(Node& pane, std::function<void()> on_tap);
  void AddStamina(Node& pane, std::function<void()> on_meat);
  void AddMiniMap();

  Node& root_;
  // The constructor sets these pointers through the Add methods, which must all run before Show or
  // OfferHighlights reads them. The widgets themselves hang in the tree under root_.
  Node *floor_, *stamina_, *mini_map_;
  Image *O_OperatorIcon, *O_FloorElementIcon;
  Label *T_DungeonFloor, *element_name_, *T_STAMINA, *meat_count_;
  Bar* S_STAMINASlider;
  Slots<Image*, MapCells> MiniMap;
};

}  // namespace happo
