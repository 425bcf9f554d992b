/*
 * Counts the time since the panel was built and lets the dungeon load only after DepartureWait.
 * Load may come at any moment: it enters at once, or shows the panel and schedules the entry for
 * the time that is left.
 */
#include "base/load_panel.h"

#include "platform/engine.h"

namespace happo {
namespace {

constexpr float DepartureWait = 10;

}  // namespace

LoadPanel::LoadPanel(const Services& services)
    : engine_(services.engine),
      O_LoadPanel(services.front.Column("LoadPanel", 40).Box(theme::Sky).Block().Hide()) {
  O_LoadPanel.SafeArea().Pad(120).Justify(Align::Centre);
  O_LoadPanel.Image("", "Icon/gate").Size(240).Tint(theme::Gold);
  O_LoadPanel.Label("Text", theme::Heading.Centred(), "ゲートを開いています…");
  LoadSlider = &O_LoadPanel.Bar("Progress", theme::Gold).Height(24);
  O_LoadPanel.routines().EveryFixedStep([this] { Count(); });
}

void LoadPanel::Count() {
  if (wait > DepartureWait) return;
  wait += FixedStep::Length;
  // The count also runs while the panel is hidden, so the bar starts part full: a Load after 4 of
  // the 10 seconds opens it at 0.4 and waits 6 more.
  if (O_LoadPanel.shown()) LoadSlider->SetFill(wait / DepartureWait);
}

void LoadPanel::Load() {
  const auto enter = [this] { engine_.LoadScene("Dungeon"); };
  if (wait >= DepartureWait) return enter();
  O_LoadPanel.BringToFront();
  O_LoadPanel.Show().routines().After(DepartureWait - wait, enter);
}

}  // namespace happo
