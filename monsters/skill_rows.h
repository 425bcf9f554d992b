// The skills of one monster, a row each, and the pop-up that tells all about one of them.
#pragma once

#include "frame/pop_up.h"
#include "monsters/monster_picture.h"
#include "savedata/monster.h"

namespace happo {

class SkillPopUp {
 public:
  explicit SkillPopUp(const Services& services);

  void OpneSkillInfo(int skill);
  void Close() { O_SkillInfo.Close(); }

 private:
  PopUp O_SkillInfo;
  Node& head_;
  Image& Skillnfo_Icon;
  Node& titles_;
  Label& T_SkillInfo_Name;
  Node& facts_;
  NamedMark O_SkillInfo_Element;
  Label& T_SkillCategory;
  Label& T_SkillInfo_Point;
  Label& T_SkillInfo_Info;
};

class SkillRows {
 public:
  SkillRows(Node& column, const Services& services);

  void Show(const Monster& monster);

 private:
  struct Row {
    Node* card;
    Image* icon;
    Label *name, *uses, *info;
  };

  SkillPopUp info_;
  Slots<Row, SkillPlaces> rows_{};
  Slots<Node*, SkillPlaces> open_{};  // a slot that its kind has and no skill fills yet
  SkillList skills_{};
};

}  // namespace happo
