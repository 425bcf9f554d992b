#include "battle/floating_texts.h"

#include "battle/log_texts.h"
#include "platform/layout.h"

namespace happo {
namespace {

constexpr int MaxPerRound = 19;
constexpr float Shown = 2;  // seconds, from springing up to gone
constexpr float FadeSeconds = 0.45f;
// Between two texts standing one under another, wider than a text's outline, so that no two
// outlines meet and a figure never seems to run into the word beside it.
constexpr float Gap = 10;

// Lies over another node, wherever the layout has put it, and takes no room.
class Over : public Node {
 public:
  Over(Stage& stage, std::string name, const Node& model)
      : Node(stage, std::move(name)), model_(model) {
    layout_.floating = true;
  }

  void LaidOut(float) override {
    for (const auto& child : children()) LayOut(*child, model_.frame());
  }

 private:
  const Node& model_;
};

// Springs up within its own place, never past it, so that it covers no neighbour.
Routine Float(Label& label) {
  co_await Tween(0.18f, ease::Out, [&](float t) { label.Scale(Lerp(0.4f, 1.f, t)); });
  co_await Seconds{Shown - 0.18f - FadeSeconds};
  co_await Tween(FadeSeconds, ease::In, [&](float t) { label.Opacity(1 - t); });
  label.Hide();
  label.Remove();
}

}  // namespace

FloatingTexts::FloatingTexts(Node& card, const Node& picture)
    : layer_(card.Add<Over>("Floating", picture).Column("", Gap).Justify(Align::Centre)) {}

void FloatingTexts::InstantText(const LogEntry& entry) {
  const std::string text = FloatingText(entry);
  if (text.empty() || LogCount == MaxPerRound) return;
  ++LogCount;
  const bool damage = entry.type == DmageType::Damage;
  const TextStyle style =
      theme::Display.Sized(damage ? 68 : 42).In(ColorOf(entry.type)).Outlined(damage ? 7 : 6);
  const float height = style.size * 1.15f;
  MakeRoom(height);
  auto& label = layer_.Label("Text", style.Centred(), text).OneLine().Height(height);
  label.routines().Start(Float(label));
}

// Takes away the oldest texts until one more of `height` fits in the picture, a gap under each.
void FloatingTexts::MakeRoom(float height) {
  float room = layer_.frame().height - height;
  std::vector<Node*> standing;
  for (const auto& text : layer_.children()) {
    if (text->shown()) standing.push_back(text.get());
  }
  const auto taken = [](const Node* text) { return text->layout().height.value_or(0) + Gap; };
  for (Node* text : standing) room -= taken(text);
  for (Node* text : standing) {
    if (room >= 0) break;
    room += taken(text);
    text->Hide();
    text->Remove();
  }
}

}  // namespace happo
