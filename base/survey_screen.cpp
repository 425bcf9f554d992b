/*
 * Lists the survey reports that have arrived and shows a tapped one as a letter in a pop-up. The
 * constructor builds the list's screen and a single letter window; OpneSurveyList fills the list
 * anew at each opening, and a tap on a row has OpneSurvey pour that report into the shared window.
 */
#include "base/survey_screen.h"

#include "base/rules/missions.h"
#include "catalogue/sprites.h"
#include "savedata/user_data.h"

namespace happo {

SurveyScreen::SurveyScreen(BaseFrame& frame)
    : frame_(frame),
      O_SurveyListPanel(frame.AddScreen("Surveys")),
      O_SurveyList(O_SurveyListPanel.ScrollList("List", theme::Gap)),
      O_SurveyPanel(frame.services(), "Letter") {
  O_SurveyListPanel.Label("Hint", theme::Caption.Centred(),
                          "MISSIONの報酬を受け取ると、新しい報告が届きます");

  auto& window = O_SurveyPanel.window();
  auto& heading = window.Row("", theme::Margin);
  O_SurveyOperatorIcon = &heading.Image("Sender").Size(128);
  auto& words = heading.Column("", 4).Grow().Justify(Align::Centre);
  T_SurveyTitle = &words.Label("Number", theme::Small.In(theme::Gold));
  T_SurveySubject = &words.Label("Subject", theme::Heading).OneLine();
  T_SurveyFrom = &words.Label("From", theme::Caption);
  letter_ = &window.ScrollList("Page").Box(theme::Well).Pad(theme::Margin);
  T_SurveyContents = &letter_->Label("Contents", theme::Body);
  O_SurveyPanel.AddCloseButton();
}

void SurveyScreen::OpneSurveyList(std::function<void()> on_back) {
  frame_.CallScreen(O_SurveyListPanel, "調査報告", std::move(on_back));
  // Without this, a second opening would add the same rows below the old ones. It also removes the
  // "None" label once a report has come.
  O_SurveyList.Clear();
  for (int survey : DB::SurveyContents.keys()) {
    if (HasArrived(frame_.userData(), survey)) InstantSurveyData(survey);
  }
  if (O_SurveyList.children().empty()) {
    O_SurveyList.Label("None", theme::Body.In(theme::Dim).Centred(), "報告はまだ届いていません")
        .Height(320);
  }
}

void SurveyScreen::InstantSurveyData(int ID) {
  auto& row = O_SurveyList.Row(Cat("Survey", ID), theme::Margin).Box(theme::Card).Pad(theme::Gap);
  // ID is copied into the handler, which runs after this call has returned.
  row.OnTap([this, ID] { OpneSurvey(ID); });
  row.Image("Sender", sprites::OperatorIcon(DB::SurveyFrom[ID])).Size(104);
  auto& words = row.Column("", 4).Grow().Justify(Align::Centre);
  words.Label("Subject", theme::Heading, DB::SurveySubject[ID]).OneLine();
  words.Label("From", theme::Caption, Cat("NO.", ID, "  ", OperatorLabel(DB::SurveyFrom[ID])));
  row.Image("", "Icon/right").Size(40).Tint(theme::Dim);
}

void SurveyScreen::OpneSurvey(int ID) {
  O_SurveyOperatorIcon->SetSprite(sprites::OperatorIcon(DB::SurveyFrom[ID]));
  T_SurveyTitle->SetText(Cat("NO.", ID));
  T_SurveySubject->SetText(DB::SurveySubject[ID]);
  T_SurveyFrom->SetText(OperatorLabel(DB::SurveyFrom[ID]));
  T_SurveyContents->SetText(DB::SurveyContents[ID]);
  // The window is reused, so without this a letter could open at the place where the last one was
  // left.
  letter_->ScrollToTop();
  O_SurveyPanel.Opne();
}

}  // namespace happo
