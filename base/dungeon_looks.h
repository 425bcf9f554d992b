// The glyph, colours and catch line by which each dungeon is known on the base's screens.
#pragma once

#include "catalogue/codes.h"
#include "platform/widgets.h"

namespace happo {

// One dungeon's fixed look. Rim, banner fill, backdrop and glyph tint all derive from hue, so
// changing that one field recolours the dungeon wherever these methods are used.
struct DungeonLook {
  DungeonKind kind;
  std::string_view name;  // of its widgets
  std::string_view title, glyph;
  Element hue;
  std::string_view pitch;

  const theme::ElementColors& colors() const { return theme::Elements[Code(hue)]; }
  BoxStyle Banner() const {
    return theme::Pane.Filled(colors().dark, theme::Surface).Rimmed(colors().main, 3);
  }
  // The hue's code becomes part of the sprite name, so code 2 gives "Backdrop/floor2". Each
  // element used in the table needs a backdrop under its number.
  std::string Scenery() const { return Cat("Backdrop/floor", Code(hue)); }
  void Mark(Image& image) const { image.SetSprite(glyph).Tint(colors().light); }
};

// clang-format off
inline constexpr DungeonLook DungeonLooks[] = {
  {DungeonKind::Normal,     "Normal",     "NORMAL",      "Icon/gate",   Element::Water, "どこまでも潜れる、基本のダンジョン"},
  {DungeonKind::Survival,   "Survival",   "SURVIVAL",    "Icon/skull",  Element::Earth, "倒れたモンスターは戻らない"},
  {DungeonKind::TimeAttack, "TimeAttack", "TIME ATTACK", "Icon/clock",  Element::Light, "決められた階層を最速で駆け抜ける"},
  {DungeonKind::Rush,       "Rush",       "RUSH",        "Icon/swords", Element::Fire,  "継承モンスターで挑む18連戦"},
  {DungeonKind::Extra,      "Extra",      "EXTRA",       "Icon/crown",  Element::Dark,  "NORMAL 100F 到達者のための深淵"},
};
// clang-format on

constexpr const DungeonLook& LookOf(DungeonKind kind) {
  // The table is indexed by distance from Normal, so its rows must follow the enum without gaps:
  // Normal gives 0, and Extra, the fifth row, has to give 4. Other kinds must not be passed.
  return DungeonLooks[Code(kind) - Code(DungeonKind::Normal)];
}

}  // namespace happo
