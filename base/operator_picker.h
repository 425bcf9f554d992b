// The operators side by side, and the abilities of the one tapped. A locked one can be unlocked on
// the spot, unless it is never sold, and only an unlocked one can be set.
#pragma once

#include "base/base_frame.h"
#include "base/fittings.h"
#include "base/showcase.h"
#include "savedata/slots.h"

namespace happo {

class OperatorPicker {
 public:
  // The shop lists only the operators that are for sale, and sets none.
  enum class Use { Dungeon, Arena, Shop };

  // Fills `column`.
  OperatorPicker(Node& column, BaseFrame& frame, Use use,
                 std::function<void(Operator)> on_set = {});

  void Opne(Operator shown) { OperatorCheck(shown); }
  Node& set_button() const { return set_; }

 private:
  struct Portrait {
    Node* frame;
    Node* lock;
  };

  void AddPortrait(Node& row, Operator who);
  void OperatorCheck(Operator who);
  void OperatorUI();
  void Unlock();

  BaseFrame& frame_;
  Use use_;
  Showcase showcase_;
  Node& O_OperatorLines;
  Button& set_;
  BuyButton unlock_;
  Node& not_for_sale_;  // in place of the price of one that is never sold
  Slots<Portrait, OperatorCount> portraits_{};
  Operator Checking_OperatorNumber{};
};

}  // namespace happo
