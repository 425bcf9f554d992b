// One of the nine room buttons of the map: the party's own room, or one beside it.
#pragma once

#include "platform/widgets.h"
#include "savedata/run_data.h"

namespace happo {

class Room {
 public:
  // `step` leads from the party's cell to this button's; it is 0 for the party's own.
  Room(Node& grid, std::string name, int step, std::function<void(int step)> on_tap);

  void SetRoom(const RunData& run);
  // The party's marker takes two steps, as the party comes in.
  void Step();
  Node& node() const { return button_; }

 private:
  void ShowOwn(const RunData& run);
  void ShowNeighbour(const RunData& run);

  int RoomPosition;
  Node& button_;
  Image& RoomImage;
  Label& caption_;
  Image& badge_;
  Image* marker_ = &RoomImage;  // the party's, in the party's own room
};

}  // namespace happo
