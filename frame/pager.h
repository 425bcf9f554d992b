// Turning the pages of a list: by a swipe, or by the arrows beside its page dots.
#pragma once

#include <functional>
#include <vector>

#include "platform/node.h"

namespace happo {

// While `list` is on screen and uncovered, a swipe to the right turns -1, and to the left +1.
void Flick(Node& list, std::function<void(int step)> turn);

class Pager {
 public:
  // Adds the row of arrows and dots to `list`, and gives `list` the swipe.
  Pager(Node& list, int pages, std::function<void(int step)> turn)
      : Pager(list, list, pages, std::move(turn)) {}
  // The same with the row in `at`, beside what else that holds, as narrow as its dots let it be.
  Pager(Node& list, Node& at, int pages, std::function<void(int step)> turn);

  // The arrows and the dots.
  Node& row() const { return *dots().parent(); }

  void ShowPage(int page);
  // The room between the arrows.
  Node& dots() const { return *dots_.front()->parent(); }

 private:
  std::vector<Node*> dots_;
};

}  // namespace happo
