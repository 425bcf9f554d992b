// A pop-up that asks before something is spent or lost.
#pragma once

#include "frame/pop_up.h"

namespace happo {

class Question {
 public:
  Question(const Services& services, std::string name, std::string_view yes = "はい",
           const ButtonStyle& style = theme::Primary);

  // Either answer closes it first, so `on_yes` runs at most once.
  void Ask(std::string_view text, std::function<void()> on_yes, Tags tags = Tags::Read);
  void Close() { pop_up_.Close(); }

  // A column above the question, for a picture or a price.
  Node& subject() { return subject_.Show(); }
  Label& text() { return text_; }

 private:
  PopUp pop_up_;
  Node& subject_;
  Label& text_;
  std::function<void()> on_yes_;
};

}  // namespace happo
