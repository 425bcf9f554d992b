// The cover over the whole screen while the service is being waited for.
#pragma once

#include "platform/widgets.h"

namespace happo {

class WaitCover {
 public:
  explicit WaitCover(Node& parent);

  // Says what is being waited for. Nothing can be touched from this moment.
  void Show(std::string_view text);
  void Hide();

 private:
  Routine Spin();

  Node& root_;
  Label* text_;
  std::vector<Node*> dots_;
  Routines motion_;
};

}  // namespace happo
