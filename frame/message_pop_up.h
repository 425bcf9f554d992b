// One line for the player, over everything. A tap anywhere puts it away.
#pragma once

#include "catalogue/messages.h"
#include "frame/pop_up.h"

namespace happo {

class MessagePopUp {
 public:
  explicit MessagePopUp(const Services& services);

  void MassagePopUp(Message message);
  // For a text that is not in the catalogue. It may come from the service, so it is never read as
  // tags.
  void ShowText(std::string_view text);
  void Close() { O_MassagePop.Close(); }

 private:
  PopUp O_MassagePop;
  Label& T_Massage;
};

}  // namespace happo
