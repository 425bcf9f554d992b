/*
 * Fills the list of possible parents and marks the one already taken.
 */
#include "monsters/parent_picker.h"

#include "frame/furniture.h"

namespace happo {
namespace {

Node& Headed(Node& screen) {
  AddHeading(screen, "モンスターを選ぶ");
  return screen;
}

}  // namespace

ParentPicker::ParentPicker(Node& screen, const Buttons& buttons)
    : O_FormulationMonsterFlame(Headed(screen), "List", RosterSlots, buttons.pick, buttons.info) {
  for (int slot = 0; slot < RosterSlots; ++slot) {
    // Copies the callback, since `buttons` is only a reference to the caller's object.
    O_FormulationMonsterFlame[slot].AddButton("DNA", "Icon/dna",
                                              [dna = buttons.dna, slot] { dna(slot); });
  }
}

void ParentPicker::FormulationOpneFrom(const RosterData& roster, int taken) {
  O_FormulationMonsterFlame.ShowRoster(roster);
  for (int slot = 0; slot < roster.UM_Count; ++slot) {
    // Sets every live slot, which also clears the mark left by an earlier opening.
    O_FormulationMonsterFlame[slot].SetChosen(slot == taken);
  }
}

}  // namespace happo
