/*
 * Builds one button per option and relights the row at each tap; no button is lit until a tap or a
 * call of Light.
 */
#include "frame/choice.h"

#include "platform/theme.h"

namespace happo {
namespace {

constexpr ButtonStyle Unlit{theme::Secondary.box, theme::Secondary.text.In(theme::Dim)};

}  // namespace

Choice::Choice(Node& parent, std::string name, const std::vector<Option>& options,
               std::function<void(int)> on_choose)
    : row_(parent.Row(std::move(name), theme::Tight)) {
  for (const Option& option : options) {
    // The count before the push is the new button's index, so the first gets 0.
    const int index = static_cast<int>(buttons_.size());
    const auto choose = [this, index, on_choose] {
      Light(index);
      on_choose(index);
    };
    buttons_.push_back(&row_.Button(option.name, option.text, Unlit, choose).Grow());
  }
}

void Choice::Light(int index) {
  // An index outside the row, such as -1, leaves every button unlit.
  for (int i = 0; Button * button : buttons_)
    button->SetStyle(i++ == index ? theme::Selected : Unlit);
}

}  // namespace happo
