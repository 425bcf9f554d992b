/*
 * Puts a catalogue line or a given text into one label and opens the pop-up around it; a tap on
 * the root closes it.
 */
#include "frame/message_pop_up.h"

#include "catalogue/db.h"

namespace happo {

// The label is made inside the pop-up's window, so O_MassagePop has to stay declared before
// T_Massage.
MessagePopUp::MessagePopUp(const Services& services)
    : O_MassagePop(services, "Message"),
      T_Massage(O_MassagePop.window().Label("Text", theme::Body.Sized(32).Centred())) {
  T_Massage.Pad(0, theme::Margin).Grow();
  O_MassagePop.window().Label("Hint", theme::Caption.Centred(), "タップでとじる");
  O_MassagePop.root().OnTap([this] { Close(); });
}

void MessagePopUp::MassagePopUp(Message message) {
  T_Massage.SetText(DB::MassageLine[message]);
  O_MassagePop.Opne();
}

void MessagePopUp::ShowText(std::string_view text) {
  constexpr int Longest = 400;  // what the smallest screen holds
  T_Massage.SetPlainText(FirstCharacters(text, Longest));
  O_MassagePop.Opne();
}

}  // namespace happo
