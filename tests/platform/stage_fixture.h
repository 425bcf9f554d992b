// An engine with one empty scene, and a finger to touch it with.
#pragma once

#include <gtest/gtest.h>

#include "platform/inspector.h"
#include "tests/platform/test_host.h"

namespace happo {

// Base of the tests that need a running engine. Time passes only through Frames, at 60 a second,
// so waits are exact and no test sleeps.
class StageTest : public testing::Test {
 protected:
  StageTest() {
    // Runs at each load of the scene, so root follows the newest one; nodes taken from an earlier
    // scene are gone by then.
    engine.AddScene("Empty", [this](Node& scene_root) {
      root = &scene_root;
      return std::make_unique<Scene>();
    });
    engine.LoadScene("Empty");
    Frames(1);
  }

  void Frames(int count) {
    while (count-- > 0) engine.Frame(1.0 / 60);
  }
  void Drag(Vec2 from, Vec2 to) {
    // One frame for each event, so the engine sees press, move and release apart. A tap therefore
    // takes three frames.
    for (const InputEvent& event :
         {InputEvent{PointerDown{from}}, {PointerMove{to}}, {PointerUp{to}}}) {
      engine.Post(event);
      Frames(1);
    }
  }
  void Tap(std::string_view path) {
    const Reach reach = ReachFor(engine.stage(), path);
    // Ends only this helper: the failure is recorded and the test goes on.
    ASSERT_TRUE(reach.point) << reach.error;
    Drag(*reach.point, *reach.point);
  }
  // Gives a copy of the widget as it is now, so look it up again after a change.
  std::optional<WidgetInfo> Find(std::string_view path) {
    for (const WidgetInfo& widget : Inspect(engine.stage())) {
      if (widget.path == path) return widget;
    }
    return std::nullopt;
  }

  // Declared before the engine, which uses it, so that it is destroyed after it.
  TestHost machine;
  Engine engine{machine.host(), 1};
  Node* root = nullptr;
};

}  // namespace happo
