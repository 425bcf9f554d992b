// What a frame costs on a screen of 500 widgets.
#include <benchmark/benchmark.h>

#include "tests/platform/test_host.h"

namespace happo {
namespace {

// A text changes every frame, so the whole screen is laid out and listed again.
void UpdateAndList500Widgets(benchmark::State& state) {
  TestHost machine;
  Engine engine{machine.host(), 1};
  auto& grid = engine.stage().root().Grid("", 5, theme::Tight);
  Label* counter = nullptr;
  for (int i = 0; i < 100; ++i) {
    auto& card = grid.Row("Card", theme::Tight).Box(theme::Card).Pad(theme::Tight);
    card.Image("Picture", "Icon/gear").Size(48);
    auto& lines = card.Column().Grow();
    counter = &lines.Label("Name", theme::Small, "スライム");
    lines.Bar("HP", theme::Health).SetFill(0.5f);
  }
  for (int frame = 0; auto _ : state) {
    counter->SetText(Cat(++frame % 1000));
    engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(engine.Draw());
  }
}
BENCHMARK(UpdateAndList500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace happo
