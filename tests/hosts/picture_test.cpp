/*
 * Paints lists of draw items and compares the pixels with values worked out in some simpler way.
 * Some tests look at single points or at the extent of the ink. Others compute each pixel from a
 * formula or through SDL, and the rest compare two pictures that reached the same list by
 * different routes. The fixture's picture keeps its state between updates, which is what the
 * repainting test relies on. PaintBox, ToBitmap and Resample are also tested directly, without a
 * Picture.
 */
#include "hosts/paint/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "hosts/paint/raster.h"
#include "hosts/paint/resample.h"
#include "hosts/paint/surface.h"

#include "platform/rules/random.h"

namespace happo {
namespace {

constexpr Color Red = Rgb(0xff0000), Blue = Rgb(0x0000ff);

struct PictureTest : testing::Test {
  // Takes a point in the scene's units and reads the pixel it falls in. It maps through the
  // fixture's viewport, so that must be the one the picture was last updated with.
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
        // Right and bottom edges are exclusive, so a single pixel has a width and height of one.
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
  // Each point is bare for its own reason. (3, 3) is some 52 units from the corner circle's centre
  // at (40, 40), beyond its radius of 40. (150, 100) is in the red box but past the clip's right
  // edge at 100. (-500, 50) is inside both the clip and the white box, so only the bar at the side
  // can hide it.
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
  // Each margin is how far the outline pushed one side of the ink outward, so a shifted outline
  // would show as one side too wide and its opposite too narrow.
  for (const int margin : {plain.left - outlined.left, plain.top - outlined.top,
                           outlined.right - plain.right, outlined.bottom - plain.bottom}) {
    EXPECT_NEAR(margin, 6, 1);
  }
}

// How far inside a box's outline a point lies, from the outline of its corners' circles.
float DistanceInside(const Easel::Box& box, float x, float y) {
  const PixelRect& rect = box.rect;
  const float half_x = rect.width() / 2.f, half_y = rect.height() / 2.f;
  // Symmetry folds the box into one quarter. qx and qy then count from the centre of that corner's
  // circle, and are both positive only where the rounding applies.
  const float qx = std::abs(x - rect.left - half_x) - (half_x - box.radius);
  const float qy = std::abs(y - rect.top - half_y) - (half_y - box.radius);
  // The result is positive inside and negative outside. In the box from 10 to 60 across and 10 to
  // 90 down with no radius, the point (11.5, 50) has qx = -1.5 and qy = -40, which gives 1.5. At x
  // = 8.5, qx is 1.5 and the result is -1.5.
  return box.radius - std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) -
         std::min(std::max(qx, qy), 0.f);
}

TEST(PaintBoxTest, ShadesEachPixelByHowFarInsideTheOutlineItsCentreLies) {
  struct Case {
    PixelRect rect;
    float radius, rim_width;
    PixelRect clip;
  };
  const Case cases[] = {
      {{10, 10, 90, 90}, 40, 3, {0, 0, 100, 100}},     // a ring of even width
      {{10, 10, 91, 91}, 40.5f, 3, {0, 0, 100, 100}},  // and of odd
      {{5, 8, 95, 60}, 9.3f, 0, {0, 0, 100, 100}},     // a radius that is not whole
      {{5, 8, 95, 60}, 6, 7.5f, {0, 0, 100, 100}},     // a rim wider than the corner
      {{10, 10, 90, 90}, 40, 2, {30, 0, 70, 35}},      // clipped within the corners
      {{10, 10, 60, 90}, 0, 1.5f, {0, 0, 100, 100}},
  };
  const Pixel ground = ToPixel(Rgb(0x406080));
  for (const Case& test : cases) {
    const Easel::Box box{test.rect, test.radius,      White.Faded(0.6f),
                         Red,       Blue.Faded(0.8f), test.rim_width};
    Bitmap bitmap(100, 100);
    for (int y = 0; y < 100; ++y) std::fill_n(bitmap.row(y), 100, ground);
    PaintBox(bitmap, test.clip, box);
    const PixelRect painted_area = box.rect.Intersection(test.clip);
    for (int y = 0; y < 100; ++y) {
      // The gradient is taken at the middle of the row, so the first row of a box 80 high is 0.5 /
      // 80 of the way down. The clamp serves rows outside the box.
      const float down = std::clamp((y - box.rect.top + 0.5f) / box.rect.height(), 0.f, 1.f);
      const Pixel fill = ToPixel(Mix(box.top, box.bottom, down));
      for (int x = 0; x < 100; ++x) {
        Pixel expected = ground;
        if (painted_area.Overlaps({x, y, x + 1, y + 1})) {
          const float depth = DistanceInside(box, x + 0.5f, y + 0.5f);
          // Coverage goes from none to full over one pixel across the outline: a depth of -0.5
          // gives 0, a depth of 0 gives 128, and 0.5 or more gives 255.
          const auto coverage = [](float d) -> std::uint32_t {
            return std::clamp(d + 0.5f, 0.f, 1.f) * 255 + 0.5f;
          };
          // The fill alone covers what lies deeper than the rim, and the rim takes the rest of the
          // pixel's coverage. With a rim of 3, a depth of 3 splits into 128 of fill and 127 of
          // rim. The rim is translucent, so it is laid over the fill first.
          const std::uint32_t inner = coverage(depth - box.rim_width);
          expected = Over(
              Scale(fill, inner) + Scale(Over(ToPixel(box.rim), fill), coverage(depth) - inner),
              ground);
        }
        const Pixel painted = bitmap.row(y)[x];
        // Each of the four channels may differ by one, which leaves room for another way of
        // rounding.
        for (int shift = 0; shift < 32; shift += 8) {
          ASSERT_NEAR(painted >> shift & 255, expected >> shift & 255, 1)
              << "box " << &test - cases << " at " << x << ", " << y;
        }
      }
    }
  }
}

// Each format as SDL itself reads its pixels, premultiplied.
TEST(ToBitmapTest, TakesEachFormatOfPictureAsSdlReadsIt) {
  struct Case {
    Uint32 format;
    bool keyed;
  };
  for (const Case test :
       {Case{SDL_PIXELFORMAT_INDEX8, false}, Case{SDL_PIXELFORMAT_INDEX8, true},
        Case{SDL_PIXELFORMAT_ABGR8888, false}, Case{SDL_PIXELFORMAT_ARGB8888, false},
        Case{SDL_PIXELFORMAT_XRGB8888, false}, Case{SDL_PIXELFORMAT_XRGB8888, true},
        Case{SDL_PIXELFORMAT_RGB24, false}}) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 0, test.format));
    ASSERT_TRUE(surface);
    if (SDL_Palette* palette = surface->format->palette) {
      for (int i = 0; i < palette->ncolors; ++i) {
        // Alpha runs through 0, 60, 120, 180 and 240, so palette pictures are also tested for
        // premultiplying.
        palette->colors[i] = {Uint8(i * 7), Uint8(255 - i), Uint8(i * 3), Uint8(i % 5 * 60)};
      }
    }
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      for (int i = 0; i < surface->w * bytes; ++i) row[i] = Uint8(37 * (y * 7 + i) + 11);
    }
    const auto value_at = [&](int x, int y) {
      Uint32 value = 0;
      // Only the pixel's own bytes are copied, as few as one, and the rest of the value stays
      // zero.
      std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes,
                  bytes);
      return value;
    };
    if (test.keyed) SDL_SetColorKey(surface.get(), SDL_TRUE, value_at(2, 1));  // a colour it has
    Uint32 key = 0;
    const bool has_key = SDL_GetColorKey(surface.get(), &key) == 0;

    std::vector<Pixel> expected;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes,
                    bytes);
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
        // A pixel of the key colour becomes fully transparent, whatever its own alpha.
        expected.push_back(
            has_key && value == key ? 0 : Premultiply(Uint32{a} << 24 | r << 16 | g << 8 | b));
      }
    }
    // The surface is given away here, so the expected pixels had to be read from it beforehand.
    const Bitmap bitmap = ToBitmap(std::move(surface));
    const std::vector<Pixel> painted(bitmap.row(0),
                                     bitmap.row(0) + bitmap.width() * bitmap.height());
    EXPECT_EQ(painted, expected) << SDL_GetPixelFormatName(test.format)
                                 << (test.keyed ? " keyed" : "");
  }
}

DrawItem AnyItem(Random& random) {
  // Steps of an eighth put edges between whole units, and a float holds them exactly.
  const auto number = [&](int min, int max) { return random.Range(min * 8, max * 8) / 8.f; };
  const Rect rect{number(-500, 400), number(-850, 750), number(0, 300), number(0, 300)};
  const Color color = Rgb(random.Range(0, 1 << 24)).Faded(0.8f);
  // The upper bound is left out, as the indexing by Range further down also requires, so the
  // default case is drawn only for 4.
  switch (random.Range(0, 5)) {
    case 0:
      // The negative inset widens the clip by 500 on each side, so it seldom hides everything.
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
  // This size scales the scene by 0.37, so edges seldom land on whole pixels.
  viewport = Viewport::Fit({333, 592});
  Random random;
  DrawList list;
  for (int i = 0; i < 30; ++i) list.push_back(AnyItem(random));
  Picture whole(AssetFolder());
  for (int step = 0; step < 150; ++step) {
    const auto place = list.begin() + random.Range(0, list.size());
    // Steps take turns to insert, erase and swap, so the list stays at 30 or 31 items and there is
    // always one to pick.
    if (step % 3 == 0) list.insert(place, AnyItem(random));
    if (step % 3 == 1) list.erase(place);
    if (step % 3 == 2) std::iter_swap(place, list.begin() + random.Range(0, list.size()));
    picture.Update(list, viewport);

    // An empty list at another size leaves nothing to build on, so the next update has to paint
    // everything.
    whole.Update({}, Viewport::Fit({1, 1}));
    whole.Update(list, viewport);
    ASSERT_EQ(std::memcmp(picture.bitmap().row(0), whole.bitmap().row(0), whole.bitmap().bytes()),
              0)
        << "step " << step;
  }
  // The same list at the same size changes nothing, so no area is reported as repainted.
  EXPECT_TRUE(picture.Update(list, viewport).empty());
}

// A large picture is scaled in bands on threads side by side; every band must come out as the rest.
TEST(ResampleTest, ScalesALargePictureWholeInEachOfItsBands) {
  constexpr int Width = 1000, Height = 900;
  const auto block = [](int x, int y) {
    return 0xff000000u | (x * 37 % 256) << 16 | (y * 11 % 256) << 8 | ((x ^ y) & 0xff);
  };
  Bitmap blocks(Width, Height);
  for (int y = 0; y < Height; ++y) {
    // Each block is 2 by 2 pixels of one colour. Halving the picture then averages four equal
    // pixels, and the result can be compared exactly.
    for (int x = 0; x < Width; ++x) blocks.row(y)[x] = block(x / 2, y / 2);
  }
  for (const int shrink : {1, 2}) {
    const Vec2 size{static_cast<float>(Width / shrink), static_cast<float>(Height / shrink)};
    const Bitmap scaled = Resample(blocks, blocks.rect(), size);
    ASSERT_EQ(scaled.height(), Height / shrink);
    for (int y = 0; y < scaled.height(); ++y) {
      for (int x = 0; x < scaled.width(); ++x) {
        // At full size, x = 7 belongs to block 3. At half size it covers source pixels 14 and 15,
        // which are block 7.
        ASSERT_EQ(scaled.row(y)[x], block(x * shrink / 2, y * shrink / 2))
            << shrink << ": " << x << ", " << y;
      }
    }
  }
}

// Sprites not yet seen are read and scaled side by side, a large one in bands, from the title's
// pages read ahead as the desktop reads them, while the glyphs are drawn, those of each face on
// threads of their own; each must come out as it does when it is the only one wanted, and the
// plain text alone is drawn by one face on the painter's thread.
TEST_F(PictureTest, SpritesMadeSideBySideMatchEachMadeAlone) {
  const DrawList sprites{
      DrawSprite{{-450, -800, 900, 1600}, "Backdrop/title"},
      DrawSprite{{-300, -200, 600, 600}, "Figure/goddess", White, true},
      DrawSprite{{-100, 500, 77, 77}, "Icon/gear"},
      DrawSprite{{200, 500, 130, 130}, "Icon/gear", White, false, 30},
      DrawSprite{{-400, -700, 150, 700}, "Backdrop/title"},
      DrawText{{-300, 300}, "八方迷宮", 90, White, Red, 5},
      DrawText{{-300, 0}, "集めて、配合して", 30, White},
  };
  picture.ReadTitlePages();
  picture.Update(sprites, viewport);
  Picture alone(AssetFolder());
  // Each update wants a single item, so nothing else is being made beside it.
  for (const DrawItem& sprite : sprites) alone.Update({sprite}, viewport);
  // Clearing at another size makes the last update paint the full list, as the first picture did.
  alone.Update({}, Viewport::Fit({1, 1}));
  alone.Update(sprites, viewport);
  ASSERT_EQ(std::memcmp(picture.bitmap().row(0), alone.bitmap().row(0), alone.bitmap().bytes()), 0);
}

}  // namespace
}  // namespace happo
