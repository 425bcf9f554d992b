// The floor as the party sees it: its own room and the eight around, warnings, and the menu.
#pragma once

#include <vector>

#include "dungeon/dungeon_frame.h"
#include "dungeon/room.h"

namespace happo {

class MapScreen {
 public:
  struct Taps {
    std::function<void(int step)> room;
    std::function<void()> monsters, items, crystals, give_up;
  };

  MapScreen(DungeonFrame& frame, TutorialController& tutorial, const Taps& taps);

  void InstantMap();
  void AtentionUI();
  // Lets the rooms settle in from the way the party went.
  void ShowStep(int step);

 private:
  void AddRooms(Node& screen, const Taps& taps);
  void AddWarnings(Node& screen);
  void AddMenu(Node& screen, TutorialController& tutorial, const Taps& taps);

  DungeonFrame& frame_;
  const PlayerState& state_;
  Node* grid_;
  std::vector<Room> rooms_;
  Label *T_AtentionText, *stamina_warning_;
  Node* O_CrystalButton;
};

}  // namespace happo
