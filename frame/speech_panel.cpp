#include "frame/speech_panel.h"

#include "frame/novel.h"
#include "frame/panel.h"
#include "frame/sound.h"
#include "platform/stage.h"

namespace happo {
namespace {

constexpr float FigureSize = 224;
constexpr float BubbleHeight = 184;  // three lines, so that it keeps its size
constexpr float Overhang = 48;       // of the figure and the name plate over the bubble's top
constexpr BoxStyle Bubble =
    theme::Card.Filled(theme::Raised, theme::Surface).Rimmed(theme::Gold, 3);
constexpr BoxStyle NamePlate = theme::Primary.box.Rounded(26);

// At the top the speech stands under the top bar, and in the middle between a battle's two sides.
Insets Clearance(Align place) {
  return {.top = place == Align::Start ? 144.f : 0, .bottom = place == Align::Centre ? 208.f : 0};
}

}  // namespace

SpeechPanel::SpeechPanel(const Services& services, std::string name, std::function<void()> on_tap)
    : se_(services.se),
      root_(services.front.Stack(std::move(name)).OnTap(std::move(on_tap)).Hide()),
      spotlight_(root_.Add<Spotlight>("")),
      scenery_(root_.Stack()),
      stage_(root_.Stack().SafeArea().Pad(theme::Margin)),
      speech_(stage_.Stack()),
      typing_(root_.scheduler()) {
  auto& bubble = speech_.Stack().Height(BubbleHeight).Box(Bubble);
  bubble.Pad({theme::Margin, theme::Gap, theme::Gap, FigureSize});
  figure_ = &bubble.Image("Figure").Float().Anchor(Align::Start, Align::End).Size(FigureSize);
  figure_->Offset({4, 3});
  auto& plate = bubble.Stack().Float().Anchor(Align::Start, Align::Start).Offset({FigureSize, 26});
  name_ = &plate.Box(NamePlate).Pad(28, 6).Label("Name", theme::Primary.text.Sized(28)).OneLine();

  line_ = &bubble.Label("Text", theme::Body);
  auto& next = bubble.Image("Next", "Icon/down").Float().Anchor(Align::End, Align::End);
  next.Size(36).Offset({-20, 16}).Tint(theme::Gold);
}

void SpeechPanel::Open(const Speaker& speaker, Align place) {
  figure_->SetSprite(speaker.sprite);
  name_->SetText(speaker.name);
  usual_place_ = place;
  if (std::exchange(open_, true)) return;
  PointAt(nullptr);
  root_.Show(!aside_);
  EaseIn(speech_.Hide());
}

void SpeechPanel::Close() {
  open_ = false;
  root_.Hide();
}

void SpeechPanel::StepAside(bool aside) {
  aside_ = aside;
  root_.Show(open_ && !aside_);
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
  const std::optional<Rect> lit = rings ? rings->Span() : std::nullopt;
  if (!lit || usual_place_ == Align::Centre) return Place(usual_place_, Clearance(usual_place_));
  if (lit->centre().y < 0) return Place(Align::Start, Clearance(Align::Start));
  if (usual_place_ == Align::End) return Place(Align::End, Clearance(Align::End));
  // A speech kept from the foot, where a list's last offer is, stands just under what it points at.
  const float top = stage_.frame().top() - theme::Margin - stage_.stage().canvas().unsafe.top;
  Place(Align::Start, {.top = std::max(top - lit->y + Overhang, Clearance(Align::Start).top)});
}

void SpeechPanel::Place(Align place, Insets clearance) {
  speech_.Anchor(Align::Fill, place).Pad(clearance);
}

}  // namespace happo
