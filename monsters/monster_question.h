// A question about one monster, under its picture: to recruit it, to keep it or to discard it.
#pragma once

#include "frame/question.h"
#include "monsters/monster_picture.h"

namespace happo {

class MonsterQuestion {
 public:
  MonsterQuestion(const Services& services, std::string name, std::string_view yes,
                  const ButtonStyle& style = theme::Primary)
      : question_(services, std::move(name), yes, style),
        picture_(question_.subject(), MonsterPicture::Size::Large) {
    picture_.node().Width(240);
  }

  void Ask(int kind, std::string_view text, std::function<void()> on_yes) {
    picture_.Show(kind);
    question_.Ask(text, std::move(on_yes));
  }

 private:
  Question question_;
  MonsterPicture picture_;
};

}  // namespace happo
