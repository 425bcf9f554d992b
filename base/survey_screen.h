// The survey reports that have arrived, and the letter of the one tapped.
#pragma once

#include "base/base_frame.h"

namespace happo {

class SurveyScreen {
 public:
  explicit SurveyScreen(BaseFrame& frame);

  void OpneSurveyList(std::function<void()> on_back);

 private:
  void InstantSurveyData(int ID);
  void OpneSurvey(int ID);

  BaseFrame& frame_;
  Node& O_SurveyListPanel;
  ScrollList& O_SurveyList;
  PopUp O_SurveyPanel;
  ScrollList* letter_;
  Image* O_SurveyOperatorIcon;
  Label *T_SurveyTitle, *T_SurveySubject, *T_SurveyFrom, *T_SurveyContents;
};

}  // namespace happo
