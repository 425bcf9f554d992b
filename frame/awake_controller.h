// The title. Its start button decides where play resumes: in an interrupted run, or at the base.
#pragma once

#include <optional>

#include "frame/back_ground.h"
#include "frame/message_pop_up.h"
#include "frame/options_panel.h"
#include "frame/terms_panel.h"

namespace happo {

class AwakeController {
 public:
  // The title's load set has run.
  AwakeController(Node& parent, const Services& services);

 private:
  enum class Asking { Continue, Abandon };

  void AddHeader(Node& screen);
  void AddQuestion(Node& screen);

  void GameStart();
  void Ask(Asking question);
  void Yes();
  void No();
  void RestartUnfinishedTutorial();
  void GoToBase();

  Engine& engine_;
  UserData& userData_;
  BackGround back_ground_;
  OptionsPanel options_;
  MessagePopUp message_;
  std::optional<TermsPanel> terms_;
  Button* StartButton;
  Node* question_;
  Label* T_ContinueText;
  Button* yes_;
  Asking flag = Asking::Continue;
  Routines typing_;
};

}  // namespace happo
