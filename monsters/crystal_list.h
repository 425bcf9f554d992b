// The pop-up list of the crystals held, where one is chosen to go into battle.
#pragma once

#include <vector>

#include "catalogue/codes.h"
#include "frame/pop_up.h"

namespace happo {

// One row of the list, named "Crystal" + its slot.
class CrystalPrefab {
 public:
  CrystalPrefab(Node& list, int UAMNumber, std::function<void()> on_info,
                std::function<void()> on_set);

  void InstantCrystalData(Element CrystalType, bool SetFlag);
  Node& node() const { return row_; }

 private:
  Node& row_;
  Image& O_CrystalIcon;
  Label& name_;
  Button* O_SetButton;
  Label* O_SetText;
};

class CrystalList {
 public:
  CrystalList(const Services& services, const std::function<void(int slot)>& on_info);

  void OpneCrystal();
  void Refresh();

 private:
  void CrystalSet(int slot);

  UserData& userData_;
  SE& se_;
  PopUp pop_up_;
  Label* CrystalCountText;
  Node* O_DontHaveCrystalText;
  std::vector<CrystalPrefab> O_CrystalIncons;
};

}  // namespace happo
