/*
 * Lays a dimming scrim and a window column in a hidden full-screen root, and animates the two
 * together. Closing makes the root inert at once but hides it only after the fade, so IsOpen is
 * already false while the window can still be seen.
 */
#include "frame/pop_up.h"

namespace happo {
namespace {

constexpr float FadeSeconds = 0.1f;

}  // namespace

PopUp::PopUp(const Services& services, std::string name)
    : root_(services.pop_ups.Stack(std::move(name)).Block().SafeArea().Pad(theme::Margin).Hide()),
      scrim_(root_.Stack().Float().Box(theme::Scrim).Opacity(0)),
      window_(root_.Column("", theme::Margin).Anchor(Align::Fill, Align::Centre)),
      animator_(root_.scheduler()) {
  window_.Box(theme::Pane).Pad(theme::Margin + theme::Tight);
}

void PopUp::Appear(Animation animation) {
  // Comes before the check, so that opening a pop-up that is already open still brings it to the
  // front.
  root_.BringToFront();
  if (IsOpen()) return;
  root_.Show().Inert(false);
  // Restart comes before Start because it stops what was running, including the delayed hide of a
  // Close a moment ago, which would otherwise hide the reopened window.
  animator_.Restart(Play(window_, animation));
  animator_.Start(FadeTo(scrim_, 1, FadeSeconds));
}

void PopUp::Close() {
  if (!IsOpen()) return;
  root_.Inert();
  animator_.Restart(Play(window_, Animation::Close));
  animator_.Start(FadeTo(scrim_, 0, FadeSeconds));
  animator_.Start(False(FadeSeconds));
}

Routine PopUp::False(float wait) {
  co_await Seconds{wait};
  root_.Hide();
}

Label& PopUp::AddTitle(std::string_view text) {
  return window_.Label("Title", theme::Title.Centred(), text).OneLine();
}

Button& PopUp::AddCloseButton(Node& row) {
  return row.Button("Close", "とじる", theme::Secondary, [this] { Close(); });
}

}  // namespace happo
