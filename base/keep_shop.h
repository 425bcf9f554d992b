// The shop's page for more kept monsters: more slots, and more kept at the end of one run.
#pragma once

#include "base/base_frame.h"
#include "base/fittings.h"

namespace happo {

class KeepShop {
 public:
  KeepShop(Node& column, BaseFrame& frame);

  void OpneAddKeepSlot();

 private:
  // One of the two things for sale here.
  struct Ware {
    Ware(Node& column, std::string name, std::string_view icon, std::string_view action,
         std::function<void()> on_buy);
    void Offer(std::string_view count, std::string_view explanation, int cost, bool sold_out);

    Node& pane;
    Image& glyph;
    Label& now;
    Label& info;
    BuyButton buy;
  };

  void Buy(Sale (*purchase)(UserData&), Message bought);

  BaseFrame& frame_;
  Ware slot_, monster_;
};

}  // namespace happo
