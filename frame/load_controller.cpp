/*
 * Builds the loading screen under the given parent and runs a routine that moves its bar on by one
 * step a frame, then asks the engine for the "Awake" scene.
 */
#include "frame/load_controller.h"

#include "frame/furniture.h"
#include "platform/engine.h"

namespace happo {
namespace {

constexpr int Frames = 100;

}  // namespace

LoadController::LoadController(Node& parent, const Services& services)
    : routines_(parent.scheduler()) {
  auto& screen = AddScreen(parent, "Loading").Justify(Align::Centre);
  screen.Image("Gate", "Icon/gate").Size(200).Tint(theme::Gold);
  screen.Label("Text", theme::Body.In(theme::Dim).Centred(), "迷宮の扉を開いています…")
      .Pad(0, theme::Margin);
  // Set before the routine starts, because Fill writes to the bar through this pointer.
  LoadSlider = &screen.Bar("Progress", theme::Gold).Width(480);
  routines_.Start(Fill(services.engine));
}

Routine LoadController::Fill(Engine& engine) {
  // Counts from 1, so that the last step is 100 / 100 and the bar ends full.
  for (int wait = 1; wait <= Frames; ++wait) {
    co_await NextFrame{};
    LoadSlider->SetFill(static_cast<float>(wait) / Frames);
  }
  engine.LoadScene("Awake");
}

}  // namespace happo
