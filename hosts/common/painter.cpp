#include "hosts/common/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/rules/numbers.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

// How many items may be inserted in one place before a comparison loses the thread.
constexpr std::size_t LookAhead = 64;

// How far a glyph reaches, in ems: above the baseline, and further still with accents and tails.
constexpr float Ascent = 0.8f, Overhang = 0.33f;
constexpr int Smoothing = 2;  // pixels that a soft edge may add

std::int64_t Size(PixelRect rect) { return std::int64_t{rect.width()} * rect.height(); }

// Adds to `pieces` what of `rect` lies outside `hole`, which overlaps it: up to four rectangles.
void Cut(PixelRect rect, PixelRect hole, std::vector<PixelRect>& pieces) {
  const int top = std::max(rect.top, hole.top), bottom = std::min(rect.bottom, hole.bottom);
  for (const PixelRect piece : {PixelRect{rect.left, rect.top, rect.right, top},
                                PixelRect{rect.left, bottom, rect.right, rect.bottom},
                                PixelRect{rect.left, top, hole.left, bottom},
                                PixelRect{hole.right, top, rect.right, bottom}}) {
    if (!piece.empty()) pieces.push_back(piece);
  }
}

// Adds `area` to a set of rectangles that do not overlap. Two that overlap become one around both
// where that paints no more than the two would; otherwise only what the new one adds is kept, so
// that a small change beside a large one does not repaint the space around them.
void Include(std::vector<PixelRect>& areas, PixelRect area) {
  std::vector<PixelRect> pieces{area};
  while (!pieces.empty()) {
    PixelRect piece = pieces.back();
    pieces.pop_back();
    const auto overlapping = [&piece](PixelRect other) { return other.Overlaps(piece); };
    auto other = std::ranges::find_if(areas, overlapping);
    for (; other != areas.end(); other = std::ranges::find_if(areas, overlapping)) {
      const PixelRect both = piece.Union(*other);
      if (Size(both) > Size(piece) + Size(*other)) break;
      piece = both;
      areas.erase(other);
    }
    if (other == areas.end()) {
      areas.push_back(piece);
    } else {
      Cut(piece, *other, pieces);
    }
  }
}

}  // namespace

std::vector<PixelRect> Painter::Paint(const DrawList& list, const Viewport& viewport) {
  const bool whole = std::exchange(forgotten_, false) || viewport.window != viewport_.window;
  viewport_ = viewport;
  const std::vector<Mark> before = std::exchange(marks_, MarksOf(list));
  const PixelRect window{0, 0, RoundToInt(viewport.window.x), RoundToInt(viewport.window.y)};
  const std::vector<PixelRect> areas = whole ? std::vector{window} : Differences(before, marks_);
  std::vector<Easel::Sprite> sprites;
  std::vector<DrawText> texts;
  for (const Mark& mark : marks_) {
    if (std::ranges::none_of(areas, [&](PixelRect a) { return mark.bounds.Overlaps(a); })) continue;
    if (const auto* sprite = std::get_if<Easel::Sprite>(&mark.item)) sprites.push_back(*sprite);
    if (const auto* text = std::get_if<DrawText>(&mark.item)) texts.push_back(*text);
  }
  easel_.Prepare(sprites, texts);
  for (const PixelRect area : areas) Repaint(area);
  return areas;
}

std::vector<Painter::Mark> Painter::MarksOf(const DrawList& list) const {
  const PixelRect canvas = ToPixels(viewport_.canvas.rect(), viewport_);
  PixelRect clip = canvas;
  std::vector<Mark> marks;
  marks.reserve(list.size());
  const auto add = [&]<class Item>(const Item& item) {
    if constexpr (std::is_same_v<Item, DrawClip>) {
      clip = ToPixels(item.rect, viewport_).Intersection(canvas);
    } else if (Mark mark = MarkOf(item); mark.bounds.Overlaps(clip)) {
      marks.push_back({mark.bounds.Intersection(clip), std::move(mark.item), clip});
    }
  };
  for (const DrawItem& item : list) std::visit(add, item);
  return marks;
}

Painter::Mark Painter::MarkOf(const DrawBox& box) const {
  const float scale = viewport_.scale;
  const PixelRect rect = ToPixels(box.rect, viewport_);
  const float radius = std::min(box.radius * scale, std::min(rect.width(), rect.height()) / 2.f);
  return {rect, Easel::Box{rect, radius, box.top, box.bottom, box.rim, box.rim_width * scale}};
}

Painter::Mark Painter::MarkOf(const DrawSprite& sprite) const {
  // The size is rounded apart from the place, so that a moving sprite is scaled only once.
  PixelRect rect = ToPixels(sprite.rect, viewport_);
  rect.right = rect.left + RoundToInt(sprite.rect.width * viewport_.scale);
  rect.bottom = rect.top + RoundToInt(sprite.rect.height * viewport_.scale);
  const SpriteIndex::Place* place = sprites_.Covering(sprite.name, rect.width(), rect.height());
  if (!place || rect.empty()) return {};

  const int diagonal = RoundToInt(std::hypot(rect.width(), rect.height()));
  const int sweep = (diagonal - std::min(rect.width(), rect.height())) / 2 + Smoothing;
  return {sprite.degrees == 0 ? rect : rect.Grown(sweep),
          Easel::Sprite{place, rect, sprite.tint, sprite.mirrored, sprite.degrees}};
}

Painter::Mark Painter::MarkOf(DrawText text) const {
  float ems = 0;
  for (std::string_view rest = text.text; !rest.empty();) {
    ems += typeface_.Advance(TakeCharacter(rest));
  }
  const Rect line{text.origin.x, text.origin.y, ems * text.size, text.size * Ascent};
  const Rect ink = line.Inset(-text.size * Overhang - text.outline_width);

  text.origin = viewport_.ToWindow(text.origin);
  text.size *= viewport_.scale;
  text.outline_width *= viewport_.scale;
  return {ToPixels(ink, viewport_).Grown(Smoothing), std::move(text)};
}

// Marks that both lists have, in the same order, look the same. All others are differences.
std::vector<PixelRect> Painter::Differences(std::span<const Mark> before,
                                            std::span<const Mark> after) {
  std::vector<PixelRect> areas;
  const auto differ = [&areas](std::span<const Mark> marks) {
    for (const Mark& mark : marks) Include(areas, mark.bounds);
  };
  for (const Mark& mark : before) {
    const auto near = after.first(std::min(LookAhead, after.size()));
    const auto twin = std::ranges::find(near, mark);
    if (twin == near.end()) {
      Include(areas, mark.bounds);
    } else {
      differ({near.begin(), twin});
      after = after.subspan(twin - near.begin() + 1);
    }
  }
  differ(after);
  return areas;
}

void Painter::Repaint(PixelRect area) {
  PixelRect clip = area;
  easel_.Clip(clip);
  easel_.Paint(Easel::Box{.rect = area, .top = Black, .bottom = Black});
  for (const Mark& mark : marks_) {
    if (!mark.bounds.Overlaps(area)) continue;
    const PixelRect wanted = mark.clip.Intersection(area);
    if (wanted != clip) easel_.Clip(clip = wanted);
    std::visit([this](const auto& item) { easel_.Paint(item); }, mark.item);
  }
}

}  // namespace happo
