/*
 * Builds the room with the floating figure and the speech line below it, and answers each call of
 * GoddesTouch with a sound and a typed line. A tap on the figure and a call from outside take the
 * same path: talk_ picks the line, and typing_ runs the routine that writes it into the label.
 */
#include "base/goddess.h"

#include "catalogue/db.h"
#include "frame/novel.h"
#include "frame/sound.h"
#include "platform/tween.h"

namespace happo {
namespace {

Routine Hover(Node& picture) {
  constexpr float Rise = 18, Breath = 2.2f;
  for (;;) {
    co_await MoveTo(picture, {0, Rise}, Breath, ease::InOut);
    co_await MoveTo(picture, {}, Breath, ease::InOut);
  }
}

}  // namespace

Goddess::Goddess(Node& column, const Services& services, GoddessTalk& talk)
    : se_(services.se),
      talk_(talk),
      surroundings_(column.Stack().Grow()),
      T_GoddesLine(column.Label("GoddesLine", theme::Body.Sized(32))),
      typing_(column.scheduler()) {
  auto& figure = surroundings_.Stack("Goddess").Pad({.top = theme::Gap});
  figure.OnTap([this] { GoddesTouch(GoddessTalk::AnyLine); });
  auto& picture = figure.Image("", "Figure/goddess");
  picture.routines().Start(Hover(picture));
  T_GoddesLine.Box(theme::Pane).Pad(40, theme::Gap).Height(140).Opacity(0);
}

void Goddess::GoddesTouch(int num) {
  const int line = talk_.GoddesTouch(num);
  se_.CallMessageSound();
  // The label starts at opacity 0 and nothing here sets it back, so the bubble stays once it has
  // appeared. Without a bubble the line is still chosen and written.
  if (has_bubble_) T_GoddesLine.Opacity(1);
  typing_.Restart(Novel(std::string(DB::GoddesMassageLine[line]), T_GoddesLine));
}

}  // namespace happo
