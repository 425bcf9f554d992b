// The pop-up that lists one crystal's effects, or those that an alchemy may give.
#pragma once

#include "frame/pop_up.h"
#include "monsters/rules/alchemy.h"

namespace happo {

class CrystalView {
 public:
  // `on_discarded` runs after the crystal has been removed from the user data.
  CrystalView(const Services& services, std::function<void()> on_discarded);

  void OpneCrystalInfo(int slot);
  void OpnePredict(const Parents& parents);

  Node& window() const { return O_CrystalInfo.window(); }

 private:
  // The shared start of both public ways to open; it clears the rows.
  void Opne(Element type, std::string_view title);
  // Returns the row, so that the caller can box it or make it take taps.
  Node& AddRow(std::string_view text, const TextStyle& style);
  void OpneSupportSkillInfo(SupportSkill effect);
  void DiscardAlchemryCrystal();

  UserData& userData_;
  std::function<void()> on_discarded_;
  // Set by OpneCrystalInfo and used by the discard; OpnePredict leaves it alone.
  int CheckingUAMNumber = 0;

  PopUp O_CrystalInfo;
  Image* picture_;
  Label* T_CrystalTypeText;
  ScrollList* rows_;
  Button* O_CrystalDiscardButton;

  PopUp O_SupportSkillInfo;
  Label *T_SupportSkillName, *T_SupportSkillInfo;
};

}  // namespace happo
