// What a monster has inherited: its ranks, bonuses and DNA totals, over its sixteen DNA places.
#pragma once

#include <vector>

#include "platform/widgets.h"
#include "savedata/monster.h"

namespace happo {

// One DNA place, in the colour and with the mark of the stat that its DNA raises.
class DNAPrefab {
 public:
  DNAPrefab(Node& grid, int DNANumber);

  // With no `on_tap`, or in an empty place, it takes no taps.
  void InstatnDNAData(int dna, std::function<void()> on_tap);

 private:
  Node& place_;
  Image& O_DNAIcon;
  Label& T_DNA_NAME;
};

class DNASection {
 public:
  using OnPlace = std::function<void(int DNANumber)>;

  explicit DNASection(Node& column);

  // `on_delete` is empty where no DNA may be deleted.
  void OpneDNA(const Monster& monster, const OnPlace& on_delete);

 private:
  using Labels = Slots<Label*, StatCount>;

  static Labels AddLine(Node& table, std::string name, std::string_view caption,
                        const TextStyle& style);

  Labels T_FamilyStatus_RANK{}, T_Bouns_Amount{}, T_DNA_Amount{};
  Node* grid_;
  std::vector<DNAPrefab> places_;
  Node* none_;  // instead of sixteen open places
  Label* hint_;
};

}  // namespace happo
