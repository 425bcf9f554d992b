// A pane that presents one thing: a large picture, its name, a line of facts and a description.
#pragma once

#include "platform/widgets.h"

namespace happo {

class Showcase {
 public:
  struct Exhibit {
    std::string sprite;
    std::string_view name;
    std::string facts;
    std::string_view description;
    bool locked = false;
  };

  // It takes the height that the rest of the column leaves.
  explicit Showcase(Node& column);

  void Present(const Exhibit& exhibit);

 private:
  Node& pane_;
  Image& picture_;
  Label* name_;
  Image* lock_;
  Label* facts_;
  Label* description_;
};

}  // namespace happo
