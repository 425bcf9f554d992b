// The kept monsters, a row for each open slot. One that holds no monster says so, and can be
// neither chosen nor looked at.
#pragma once

#include "platform/widgets.h"

namespace happo {

struct KeptData;

class KeptList {
 public:
  using OnSlot = std::function<void(int slot)>;

  // It takes the height that the rest of the column leaves. With `on_info`, each row has a second
  // button for it.
  KeptList(Node& column, const KeptData& kept, OnSlot on_tap, OnSlot on_info = {});

  // Covered rows cannot be chosen, though they can still be looked at.
  void OpneIMMonstarList(bool covered = false);

 private:
  void AddRow(int slot, bool covered);
  void AddVacancy(int slot);

  const KeptData& kept_;
  OnSlot on_tap_, on_info_;
  ScrollList& list_;
};

}  // namespace happo
