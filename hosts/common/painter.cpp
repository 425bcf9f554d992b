#include "hosts/common/painter.h"

#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "platform/strings.h"

namespace happo {
namespace {

// How many items may be inserted in one place before a comparison loses the thread.
constexpr std::size_t LookAhead = 64;

// Adds `area` to a set of rectangles that do not overlap.
void Include(std::vector<PixelRect>& areas, PixelRect area) {
  const auto overlapping = [&area](PixelRect other) { return other.Overlaps(area); };
  for (auto other = std::ranges::find_if(areas, overlapping); other != areas.end();
       other = std::ranges::find_if(areas, overlapping)) {
    area = area.Union(*other);
    areas.erase(other);
  }
  areas.push_back(area);
}

}  // namespace

std::vector<PixelRect> Painter::Paint(const DrawList& list, const Viewport& viewport) {
  const bool whole = std::exchange(forgotten_, false) || viewport.window != viewport_.window;
  viewport_ = viewport;
  const std::vector<Mark> before = std::exchange(marks_, MarksOf(list));
  const PixelRect window{0, 0, RoundToInt(viewport.window.x), RoundToInt(viewport.window.y)};
  const std::vector<PixelRect> areas = whole ? std::vector{window} : Differences(before, marks_);
  for (const PixelRect area : areas) Repaint(area);
  return areas;
}

std::vector<Painter::Mark> Painter::MarksOf(const DrawList& list) const {
  const PixelRect canvas = ToPixels(viewport_.canvas.rect(), viewport_);
  PixelRect clip = canvas;
  std::vector<Mark> marks;
  marks.reserve(list.size());
  for (const DrawItem& item : list) {
    if (const auto* change = std::get_if<DrawClip>(&item)) {
      clip = ToPixels(change->rect, viewport_).Intersection(canvas);
    } else if (const auto bounds = ToPixels(BoundsOf(item), viewport_); bounds.Overlaps(clip)) {
      marks.push_back({item, clip, bounds.Intersection(clip)});
    }
  }
  return marks;
}

Rect Painter::BoundsOf(const DrawItem& item) const {
  if (const auto* box = std::get_if<DrawBox>(&item)) return box->rect;

  const float smoothing = 2 / viewport_.scale;
  if (const auto* sprite = std::get_if<DrawSprite>(&item)) {
    const float diagonal = std::hypot(sprite->rect.width, sprite->rect.height);
    const Rect swept = Rect::Around(sprite->rect.centre(), {diagonal, diagonal});
    return (sprite->degrees == 0 ? sprite->rect : swept).Inset(-smoothing);
  }

  const auto& text = std::get<DrawText>(item);
  float ems = 0;
  for (std::string_view rest = text.text; !rest.empty();) {
    ems += typeface_.Advance(TakeCharacter(rest));
  }
  const float overhang = text.size / 3;  // for descenders, accents and other fonts' glyphs
  return Rect{text.origin.x, text.origin.y, ems * text.size, text.size * 0.8f}.Inset(
      -overhang - text.outline_width - smoothing);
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
    const auto twin = std::ranges::find_if(
        near, [&](const Mark& other) { return other.bounds == mark.bounds && other == mark; });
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
    Put(mark.item);
  }
}

void Painter::Put(const DrawItem& item) {
  const float scale = viewport_.scale;
  if (const auto* box = std::get_if<DrawBox>(&item)) {
    const PixelRect rect = ToPixels(box->rect, viewport_);
    const float radius = std::min(box->radius * scale, std::min(rect.width(), rect.height()) / 2.f);
    easel_.Paint(Easel::Box{rect, radius, box->top, box->bottom, box->rim, box->rim_width * scale});
  } else if (const auto* sprite = std::get_if<DrawSprite>(&item)) {
    // The size is rounded apart from the place, so that a moving sprite is scaled only once.
    PixelRect rect = ToPixels(sprite->rect, viewport_);
    rect.right = rect.left + RoundToInt(sprite->rect.width * scale);
    rect.bottom = rect.top + RoundToInt(sprite->rect.height * scale);
    if (const auto* place = sprites_.Find(sprite->name); place && !rect.empty()) {
      easel_.Paint(Easel::Sprite{*place, rect, sprite->tint, sprite->mirrored, sprite->degrees});
    }
  } else {
    DrawText text = std::get<DrawText>(item);
    text.origin = viewport_.ToWindow(text.origin);
    text.size *= scale;
    text.outline_width *= scale;
    easel_.Paint(text);
  }
}

}  // namespace happo
