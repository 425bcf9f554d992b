#include "frame/speech_panel.h"

#include "frame/novel.h"
#include "frame/panel.h"
#include "frame/sound.h"

namespace happo {
namespace {

constexpr float FigureSize = 168;
constexpr float LineHeight = 132;  // three lines, so that the box keeps its size
constexpr BoxStyle Bubble =
    theme::Pane.Filled(theme::Raised, theme::Surface).Rimmed(theme::Gold, 3);
constexpr BoxStyle Portrait = Bubble.Rounded(FigureSize / 2);
constexpr BoxStyle NamePlate = theme::Primary.box.Rounded(26);

}  // namespace

SpeechPanel::SpeechPanel(const Services& services, std::string name, std::function<void()> on_tap)
    : se_(services.se),
      root_(services.front.Stack(std::move(name)).OnTap(std::move(on_tap)).Hide()),
      spotlight_(root_.Add<Spotlight>("")),
      scenery_(root_.Stack()),
      stage_(root_.Stack().SafeArea().Pad(theme::Margin)),
      speech_(stage_.Column("", theme::Tight)),
      typing_(root_.scheduler()) {
  auto& speaker = speech_.Row("", theme::Gap);
  figure_ = &speaker.Stack().Size(FigureSize).Box(Portrait).Pad(theme::Margin).Image("Figure");
  auto& plate = speaker.Stack().Anchor(Align::Start, Align::End).Box(NamePlate).Pad(28, 6);
  name_ = &plate.Label("Name", theme::Primary.text.Sized(28)).OneLine();

  auto& bubble = speech_.Stack().Box(Bubble).Pad(36, theme::Margin);
  line_ = &bubble.Label("Text", theme::Body.Sized(32)).Height(LineHeight);
  auto& next = bubble.Image("Next", "Icon/down").Float().Anchor(Align::End, Align::End);
  next.Size(36).Offset({-20, 16}).Tint(theme::Gold);
}

void SpeechPanel::Open(const Speaker& speaker, Align place) {
  figure_->SetSprite(speaker.sprite);
  name_->SetText(speaker.name);
  usual_place_ = place;
  if (root_.shown()) return;
  PointAt(nullptr);
  root_.Show();
  EaseIn(speech_.Hide());
}

void SpeechPanel::Type(std::string_view line) {
  se_.CallMessageSound();
  typing_.Restart(Novel(std::string(line), *line_));
}

void SpeechPanel::Say(std::string_view line) {
  se_.CallMessageSound();
  line_->SetText(line);
}

void SpeechPanel::PointAt(const Rings* rings) {
  spotlight_.Spare(rings);
  Align place = usual_place_;
  if (const std::optional<Rect> lit = rings ? rings->Span() : std::nullopt) {
    place = lit->centre().y < 0 ? Align::Start : Align::End;
  }
  // The middle of a battle screen, between its two sides, is a little above that of the canvas.
  speech_.Anchor(Align::Fill, place).Pad({.bottom = place == Align::Centre ? 2 * FigureSize : 0});
}

}  // namespace happo
