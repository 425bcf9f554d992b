#include "base/showcase.h"

#include "platform/tween.h"

namespace happo {
namespace {

Image& AddLitPicture(Node& pane) {
  auto& stand = pane.Stack().Grow();
  stand.Image("", "Reveal/rays").Tint(theme::Line).Scale(1.05f);
  return stand.Image("Picture");
}

}  // namespace

Showcase::Showcase(Node& column)
    : pane_(column.Column("Info", theme::Gap).Grow().Box(theme::Pane).Pad(theme::Margin)),
      picture_(AddLitPicture(pane_)) {
  auto& heading = pane_.Row("", theme::Gap).Justify(Align::Centre);
  lock_ = &heading.Image("Lock", "Icon/lock").Size(44).Tint(theme::Dim);
  name_ = &heading.Label("Name", theme::Title).OneLine();
  facts_ = &pane_.Label("Facts", theme::Body.In(theme::Gold).Centred()).OneLine();
  description_ = &pane_.Label("Description", theme::Body.Centred());
  // Three lines keep their place, so that nothing moves from one exhibit to the next.
  description_->Pad(theme::Gap).AtLeast(0, 164);
}

void Showcase::Present(const Exhibit& exhibit) {
  // As large as the pane allows, up to 560 units, and never softer than its pixels keep it: an
  // item is baked smaller than an operator.
  picture_.SetSprite(exhibit.sprite);
  picture_.AtMost(picture_.SharpSide(560)).Scale(0.92f);
  picture_.routines().Restart(ScaleTo(picture_, 1, 0.15f));
  lock_->Show(exhibit.locked);
  name_->SetText(exhibit.name);
  facts_->SetText(exhibit.facts);
  description_->SetText(exhibit.description);
}

}  // namespace happo
