/*
 * Assembles small groups of widgets in the theme's styles. Each function hangs its pieces under
 * the node it is given and returns the one the caller goes on with, which for an amount or a
 * figure is the label to fill and not the row around it. The tree keeps the pieces, so callers
 * hold only references.
 */
#include "frame/furniture.h"

namespace happo {

Node& AddScreen(Node& parent, std::string name) {
  return parent.Column(std::move(name), theme::Gap).SafeArea().Pad(theme::Margin);
}

// The title may be empty and the style changed afterwards, as the temple does to use its heading
// for instructions.
Label& AddHeading(Node& column, std::string_view title) {
  return column.Label("Title", theme::Title, title).OneLine().Pad(theme::Tight, 0);
}

Button& AddMainButton(Node& column, std::string name, std::string_view text,
                      std::function<void()> on_tap) {
  return column.Button(std::move(name), text, theme::Primary, std::move(on_tap))
      .Height(theme::MainHeight);
}

Button& AddTile(Node& parent, std::string name, std::string_view icon, std::string_view text,
                std::function<void()> on_tap) {
  return parent.Button(std::move(name), text, theme::Secondary, std::move(on_tap))
      .SetIcon(icon, 72)
      .Stacked();
}

Label& AddDia(Node& parent, std::string name, const TextStyle& style) {
  auto& row = parent.Row(std::move(name), theme::Tight).Justify(Align::Centre);
  // The mark grows with the text: a style of size 40 gives a mark of 50.
  row.Image("Mark", "Icon/dia").Size(style.size * 1.25f).Tint(theme::Diamond);
  return row.Label("Amount", style).OneLine();
}

Label& AddFigure(Node& column, std::string name, std::string_view caption) {
  auto& row = column.Row(std::move(name), theme::Gap);
  row.Label("Caption", theme::Body.In(theme::Dim), caption).OneLine();
  // Growing over the rest of the row is what brings the right-aligned value to the far edge.
  return row.Label("Value", theme::Heading.Right()).OneLine().Grow();
}

Node& AddEmptyNote(Node& list, std::string name, std::string_view icon, std::string_view text) {
  auto& note = list.Column(std::move(name), theme::Margin).Pad(theme::Margin, 80);
  note.Image("", icon).Size(144).Tint(theme::Line);
  note.Label("Text", theme::Body.In(theme::Dim).Centred(), text);
  return note.Box(theme::Well.Filled(theme::Night.Faded(0.7f)));
}

Node& AddAttentionMark(Node& parent) {
  constexpr float Size = 40;
  // Floating keeps the mark out of the parent's layout, so showing it moves nothing.
  auto& mark = parent.Stack("Attention").Float().Anchor(Align::End, Align::Start).Size(Size).Hide();
  mark.Offset({6, 6}).Box(Flat(Rgb(0xf03e52), Size).Rimmed(theme::Night, 3));
  mark.Label("", theme::Small.Centred(), "!");
  return mark;
}

// Unlike the attention mark, the cover is visible from the start, so the caller hides it when
// nothing is locked. It does not stop taps, so the parent's own handler has to refuse them.
Node& AddLock(Node& parent, float size) {
  auto& cover = parent.Stack("Lock").Float().Box(theme::Cover);
  cover.Image("Mark", "Icon/lock").Size(size).Tint(theme::Dim);
  return cover;
}

}  // namespace happo
