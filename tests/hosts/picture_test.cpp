#include "hosts/paint/picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/rules/random.h"

namespace happo {
namespace {

constexpr Color Red = Rgb(0xff0000), Blue = Rgb(0x0000ff);

struct PictureTest : testing::Test {
  Pixel At(Vec2 point) {
    const Vec2 pixel = viewport.ToWindow(point);
    return picture.bitmap().row(pixel.y)[static_cast<int>(pixel.x)];
  }

  // The smallest rectangle around all that is not black.
  PixelRect Ink() {
    std::optional<PixelRect> ink;
    const Bitmap& bitmap = picture.bitmap();
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        const PixelRect dot{x, y, x + 1, y + 1};
        if (bitmap.row(y)[x] != ToPixel(Black)) ink = ink.value_or(dot).Union(dot);
      }
    }
    return ink.value_or(PixelRect{});
  }

  Picture picture{AssetFolder()};
  Viewport viewport = Viewport::Fit({900, 1600});
};

TEST_F(PictureTest, PaintsRoundedRimmedBoxesInsideTheClipAndTheBars) {
  viewport = Viewport::Fit({1200, 1400});
  picture.Update({DrawClip{{-600, 0, 700, 300}}, DrawBox{{0, 0, 200, 200}, 40, Red, Red, Blue, 4},
                  DrawBox{{-600, 0, 300, 100}, 0, White.Faded(0.5f), White.Faded(0.5f)}},
                 viewport);
  EXPECT_EQ(At({50, 100}), ToPixel(Red));
  EXPECT_EQ(At({2, 100}), ToPixel(Blue));
  EXPECT_EQ(At({-400, 50}), ToPixel(Rgb(0x808080)));
  for (const Vec2 bare : {Vec2{3, 3}, Vec2{150, 100}, Vec2{-500, 50}}) {
    EXPECT_EQ(At(bare), ToPixel(Black)) << bare.x;
  }
}

TEST_F(PictureTest, AnOutlineSurroundsItsGlyphsEvenly) {
  DrawText text{{0, 0}, "j迷-1", 60, White, Red};
  picture.Update({text}, viewport);
  const PixelRect plain = Ink();
  text.outline_width = 6;
  picture.Update({text}, viewport);
  const PixelRect outlined = Ink();
  for (const int margin : {plain.left - outlined.left, plain.top - outlined.top,
                           outlined.right - plain.right, outlined.bottom - plain.bottom}) {
    EXPECT_NEAR(margin, 6, 1);
  }
}

DrawItem AnyItem(Random& random) {
  const auto number = [&](int min, int max) { return random.Range(min * 8, max * 8) / 8.f; };
  const Rect rect{number(-500, 400), number(-850, 750), number(0, 300), number(0, 300)};
  const Color color = Rgb(random.Range(0, 1 << 24)).Faded(0.8f);
  switch (random.Range(0, 5)) {
    case 0:
      return DrawClip{rect.Inset(-500)};
    case 1:
      return DrawText{{rect.x, rect.y}, "Åjg迷宮\ufffd", number(10, 90), color, Red, number(0, 8)};
    case 2:
      return DrawSprite{rect, "Icon/gear", color, true, number(0, 360)};
    case 3:
      return DrawSprite{rect, "MonsterImage/1"};
    default:
      return DrawBox{rect, number(0, 60), color, Blue, Red, number(0, 6)};
  }
}

TEST_F(PictureTest, RepaintingWhatChangedGivesTheSamePictureAsPaintingItAll) {
  viewport = Viewport::Fit({333, 592});
  Random random;
  DrawList list;
  for (int i = 0; i < 30; ++i) list.push_back(AnyItem(random));
  Picture whole(AssetFolder());
  for (int step = 0; step < 150; ++step) {
    const auto place = list.begin() + random.Range(0, list.size());
    if (step % 3 == 0) list.insert(place, AnyItem(random));
    if (step % 3 == 1) list.erase(place);
    if (step % 3 == 2) std::iter_swap(place, list.begin() + random.Range(0, list.size()));
    picture.Update(list, viewport);

    whole.Update({}, Viewport::Fit({1, 1}));
    whole.Update(list, viewport);
    ASSERT_EQ(std::memcmp(picture.bitmap().row(0), whole.bitmap().row(0), whole.bitmap().bytes()),
              0)
        << "step " << step;
  }
  EXPECT_TRUE(picture.Update(list, viewport).empty());
}

}  // namespace
}  // namespace happo
