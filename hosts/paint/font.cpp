#include "hosts/paint/font.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "hosts/paint/resample.h"
#include "hosts/paint/surface.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int UnitsPerEm = 2048;  // at this size SDL's whole pixels are the font's own measures
constexpr unsigned SmallestMaster = 64, LargestMaster = 512;
constexpr std::size_t MasterBudget = 12 << 20, GlyphBudget = 8 << 20;

float ToQuarter(float pixels) { return std::round(pixels * 4) / 4; }

}  // namespace

Font::Font(const Path& file) : file_(file), masters_(MasterBudget), glyphs_(GlyphBudget) {
  TTF_Init();
  measures_ = Open({UnitsPerEm, 0});
}

float Font::Advance(char32_t character) const {
  const auto [entry, is_new] = advances_.try_emplace(character, 1.f);
  if (is_new && Has(character)) {
    int units = 0;
    TTF_GlyphMetrics32(measures_.get(), character, nullptr, nullptr, nullptr, nullptr, &units);
    entry->second = static_cast<float>(units) / UnitsPerEm;
  }
  return entry->second;
}

bool Font::Has(char32_t character) const {
  return TTF_GlyphIsProvided32(measures_.get(), character);
}

Font::Glyph Font::Render(char32_t character, Vec2 pen, float size, float outline) {
  size = std::max(ToQuarter(size), 1.f);
  const int master_size =
      std::clamp(std::bit_ceil<unsigned>(size * 2), SmallestMaster, LargestMaster);
  const float scale = size / master_size;
  const Master master{master_size, static_cast<int>(std::lround(outline / scale))};
  TTF_Font* face = FaceOf(master);

  const Reach reach = ReachOf(character, master_size);
  const float left = ToQuarter(pen.x + (reach.left - master.outline) * scale);
  const float top = std::round(pen.y) - (reach.above + master.outline) * scale;
  const Vec2 shift{left - std::floor(left), top - std::floor(top)};

  const Bitmap& bitmap = glyphs_.Get({character, master, size, shift.x}, [&] {
    const Bitmap& large = masters_.Get({character, master}, [&] {
      return ToBitmap(Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
    });
    return Resample(large, large.rect(), {large.width() * scale, large.height() * scale}, shift);
  });
  return {bitmap, static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))};
}

Font::Face Font::Open(Master master) const {
  const std::string_view bytes = file_.bytes();
  Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                           master.size));
  if (!face) throw std::runtime_error(Cat("cannot read the font: ", TTF_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  TTF_SetFontOutline(face.get(), master.outline);
  return face;
}

// SDL's picture starts at the pen and the ascent, unless the glyph reaches beyond them.
Font::Reach Font::ReachOf(char32_t character, int master_size) {
  const auto [entry, is_new] = reaches_.try_emplace({character, master_size});
  if (is_new) {
    TTF_Font* face = FaceOf({master_size, 0});
    int min_x = 0, max_y = 0;
    TTF_GlyphMetrics32(face, character, &min_x, nullptr, nullptr, &max_y, nullptr);
    entry->second = {std::min(min_x, 0), std::max(max_y, TTF_FontAscent(face))};
  }
  return entry->second;
}

TTF_Font* Font::FaceOf(Master master) {
  Face& face = faces_[master];
  if (!face) face = Open(master);
  return face.get();
}

}  // namespace happo
