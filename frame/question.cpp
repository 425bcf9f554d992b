/*
 * Asks a question in a pop-up with a No and a Yes button, and holds the callback for Yes from Ask
 * until it is used or the next Ask replaces it. No only closes the pop-up.
 */
#include "frame/question.h"

namespace happo {

Question::Question(const Services& services, std::string name, std::string_view yes,
                   const ButtonStyle& style)
    : pop_up_(services, std::move(name)),
      subject_(pop_up_.window().Column("", theme::Gap).Hide()),
      text_(pop_up_.window().Label("Text", theme::Body.Sized(32).Centred()).Pad(0, theme::Gap)) {
  auto& answers = pop_up_.window().Row("", theme::Gap);
  answers.Button("No", "やめる", theme::Secondary, [this] { Close(); }).Grow();
  answers
      .Button("Yes", yes, style,
              [this] {
                // Closing and emptying on_yes_ both come before the call, so the callback may Ask
                // something new without having it closed or cleared afterwards.
                Close();
                std::exchange(on_yes_, nullptr)();
              })
      .Grow();
}

void Question::Ask(std::string_view text, std::function<void()> on_yes, Tags tags) {
  if (tags == Tags::Read) {
    text_.SetText(text);
  } else {
    text_.SetPlainText(text);
  }
  on_yes_ = std::move(on_yes);
  pop_up_.Opne();
}

}  // namespace happo
