#include "frame/title_emblem.h"

#include <cmath>
#include <numbers>

#include "catalogue/sprites.h"

namespace happo {
namespace {

constexpr std::array Monsters{227, 235, 40, 205, 228, 28, 22, 39};

constexpr float Radius = 310;
constexpr float TileSize = 150;
constexpr float Diameter = 2 * Radius + TileSize;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SecondsPerTurn = 90;
constexpr float SecondsPerBreath = 4;
constexpr float SecondsToSpread = 0.9f;
constexpr int StepsPerSecond = 15;

constexpr BoxStyle Orbit = Flat({}, Radius).Rimmed(theme::Gold.Faded(0.35f), 3);

}  // namespace

TitleEmblem::TitleEmblem(Stage& stage, std::string name)
    : Styled(stage, std::move(name)), picture_(Stack().Float()) {
  picture_.Stack().Float().Size(2 * Radius).Box(Orbit);
  for (int id : Monsters) {
    monsters_.push_back(&picture_.Image(Cat(id), sprites::MonsterImage(id)).Size(TileSize));
  }
  goddess_ = &picture_.Image("Goddess", "Figure/goddess").Float().Size(450);
  routines().Start(Circle());
}

void TitleEmblem::LaidOut(float /*extent*/) {
  picture_.Scale(std::min(1.f, frame().height / Diameter));
}

Routine TitleEmblem::Circle() {
  const Scheduler& clock = scheduler();
  for (const double start = clock.now();;) {
    const auto seconds = static_cast<float>(clock.now() - start);
    Arrange(seconds);
    // The spreading is quick, and then the circling and the breathing move a canvas unit or so in
    // a fifteenth of a second, on one clock, so that the title is painted fifteen times a second.
    if (seconds < SecondsToSpread) {
      co_await NextFrame{};
    } else {
      co_await Seconds{1.0 / StepsPerSecond};
    }
  }
}

void TitleEmblem::Arrange(float seconds) {
  const float spread = ease::Out(std::min(1.f, seconds / SecondsToSpread));
  float angle = FullTurn * seconds / SecondsPerTurn;
  for (happo::Image* monster : monsters_) {
    monster->Offset(Vec2{std::sin(angle), std::cos(angle)} * (Radius * spread)).Opacity(spread);
    angle += FullTurn / Monsters.size();
  }
  goddess_->Offset({0, 8 * std::sin(FullTurn * seconds / SecondsPerBreath)});
}

}  // namespace happo
