// Someone speaking over the screen, a line at a time. A tap anywhere asks for the next line.
#pragma once

#include "frame/services.h"
#include "frame/spotlight.h"
#include "platform/widgets.h"

namespace happo {

struct Speaker {
  std::string_view name, sprite;
};

class SpeechPanel {
 public:
  SpeechPanel(const Services& services, std::string name, std::function<void()> on_tap);

  // `place` is where the speech stands from top to bottom while it points at nothing.
  // In the centre it stays put; at the top it keeps from the foot even when it points high.
  void Open(const Speaker& speaker, Align place = Align::End);
  void Close();
  // While the screen shows something that must be seen whole, the speech waits out of sight and
  // lets taps through.
  void StepAside(bool aside);

  // Both play the message sound.
  void Type(std::string_view line);
  void Say(std::string_view line);

  // Lights what the rings are on, or nothing, and moves the speech out of its way.
  void PointAt(const Rings* rings);

  // For whatever else belongs to the speech: the whole screen behind it, and its own layer inside
  // the margins.
  Node& scenery() const { return scenery_; }
  Node& stage() const { return stage_; }

 private:
  void Place(Align place, Insets clearance);

  SE& se_;
  Node& root_;
  Spotlight& spotlight_;
  Node& scenery_;
  Node& stage_;
  Node& speech_;
  Image* figure_;
  Label* name_;
  Label* line_;
  Align usual_place_ = Align::End;
  bool open_ = false, aside_ = false;
  Routines typing_;
};

}  // namespace happo
