// What holds on this floor: its element, what the stairs did for the party, the operator's gifts.
#pragma once

#include "frame/pop_up.h"

namespace happo {

class FloorInfoPanel {
 public:
  explicit FloorInfoPanel(const Services& services);

  void OpneFloorInfo();
  // Adds what the stairs did, which stays on the panel from then on.
  void OpneOnArrival();

 private:
  const UserData& userData_;
  SE& se_;
  PopUp O_FloorInfoPanel;
  Image* O_FloorInfoPanel_Element;
  Label *floor_, *element_note_, *deep_note_, *arrival_notes_;
  Routines typing_;
};

}  // namespace happo
