// A row of buttons of which one is lit: a switch, a speed, a set of tabs.
#pragma once

#include <functional>
#include <vector>

#include "platform/button.h"

namespace happo {

class Choice {
 public:
  struct Option {
    std::string name;
    std::string_view text;
  };

  // A tap lights its button and calls back with its index.
  Choice(Node& parent, std::string name, const std::vector<Option>& options,
         std::function<void(int)> on_choose);
  Choice(const Choice&) = delete;

  void Light(int index);
  Node& row() const { return row_; }

 private:
  Node& row_;
  std::vector<Button*> buttons_;
};

}  // namespace happo
