// One line that the player types. A tap opens the host's keyboard.
#pragma once

#include "platform/host.h"
#include "platform/node.h"

namespace happo {

class TextField : public Styled<TextField, Node> {
 public:
  TextField(Stage& stage, std::string name, std::string_view hint, TextKind kind);

  const std::string& text() const { return text_; }
  TextKind kind() const { return kind_; }
  TextField& SetText(std::string_view text);
  TextField& Limit(int characters);

  // For the keyboard.
  void Focus();
  void Edit(std::string_view text, std::string_view composing);
  void Finish();

  void Paint(Brush& brush) const override;
  void Describe(WidgetInfo& info) const override;

 private:
  std::string Shown() const;

  std::string hint_, text_, composing_;
  TextKind kind_;
  int limit_ = 254;
  bool focused_ = false;
};

}  // namespace happo
