// The pop-up list of tactics, for the party, an arena deck and the shop, with each one's
// description.
#pragma once

#include <deque>

#include "frame/pop_up.h"
#include "savedata/progress_data.h"

namespace happo {

// One row of the list, named "Tactic" + its number.
class TacticsPrefab {
 public:
  TacticsPrefab(Node& list, int TacticsID, std::function<void()> on_info,
                const std::function<void()>& on_choose);

  void InstantTacticsData(bool unlocked, bool in_use);
  void ShopInstantTacticsData(bool unlocked);

 private:
  Node& row_;
  Button *O_SetButton, *O_UnlockButton;
  Label* owned_;
};

class TacticsList {
 public:
  using OnTactic = std::function<void(int TacticsID)>;

  explicit TacticsList(const Services& services);

  // Lists the unlocked tactics, and closes when one is chosen. `in_use` is marked.
  void OpneToSet(OnTactic on_set, int in_use = EmptyMarker);
  // Lists them all, and stays open. Call it again after a purchase.
  void OpneToUnlock(OnTactic on_unlock);
  void Close() { O_TacticsListPanel.Close(); }

  void OpnetacticsInfo(int TacticsID);

  // An empty column under the title, for a price.
  Node& note() { return note_->Show(); }

 private:
  void BuildInfo();
  void Opne(OnTactic on_choose);

  const ProgressData& progress_;
  OnTactic on_choose_;

  PopUp O_TacticsListPanel;
  Node* note_;
  ScrollList* list_;
  std::deque<TacticsPrefab> O_TacticsLists;

  PopUp O_TacticsInfo;
  Label *T_TacticsInfoNameText, *T_TacticsInfoInfoText;
  Label *T_TacticsInfoAttackTargetText, *T_TacticsInfoSupportTargetText;
};

}  // namespace happo
