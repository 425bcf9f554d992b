/*
 * Draws characters in two steps: SDL renders a large white master, and Resample shrinks it to the
 * wanted size and fraction of a pixel. Place turns a request into a cache key, a scale and a
 * position; Render and Prepare both go through it, so that Render finds what Prepare made on its
 * threads. Advances come from a separate face opened at 2048 units. The maps and caches have no
 * lock, so calls to a Font must not overlap.
 */
#include "hosts/paint/font.h"

#include <bit>
#include <cmath>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "hosts/paint/resample.h"
#include "hosts/paint/surface.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int UnitsPerEm = 2048;  // at this size SDL's whole pixels are the font's own measures
constexpr unsigned SmallestMaster = 64, LargestMaster = 512;
constexpr std::size_t MasterBudget = 12 << 20, GlyphBudget = 8 << 20;
// A thread draws at most this many of a screen's new glyphs; a face with more has more threads.
constexpr std::size_t GlyphsPerThread = 32;

// 10.3 becomes 10.25: nearby values fall together, so that they can share one kept glyph.
float ToQuarter(float pixels) { return std::round(pixels * 4) / 4; }

Bitmap Draw(TTF_Font* face, char32_t character) {
  return ToBitmap(Surface(Ttf().TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
}

}  // namespace

Font::Font(const Path& file) : file_(file), masters_(MasterBudget), glyphs_(GlyphBudget) {
  Ttf().TTF_Init();
  measures_ = Open({UnitsPerEm, 0});
}

// The advance is in ems, for the caller to multiply by its size: 1024 units give 0.5, or 16 pixels
// at size 32. A character that the font lacks counts as 1 em. Though const, this writes to
// advances_.
float Font::Advance(char32_t character) const {
  const auto [entry, is_new] = advances_.try_emplace(character, 1.f);
  if (is_new && Has(character)) {
    int units = 0;
    Ttf().TTF_GlyphMetrics32(measures_.get(), character, nullptr, nullptr, nullptr, nullptr,
                             &units);
    entry->second = static_cast<float>(units) / UnitsPerEm;
  }
  return entry->second;
}

bool Font::Has(char32_t character) const {
  return Ttf().TTF_GlyphIsProvided32(measures_.get(), character);
}

Font::Placing Font::Place(char32_t character, Vec2 pen, float size, float outline) {
  size = std::max(ToQuarter(size), 1.f);
  // The master is the next power of two from twice the size, within the limits. Size 40 gives 80,
  // then 128, and a scale of 0.3125; size 13 gives 32, raised to 64. An outline of 2 at size 40 is
  // 6.4 master pixels, rounded to 6.
  const int master_size =
      std::clamp(std::bit_ceil<unsigned>(size * 2), SmallestMaster, LargestMaster);
  const float scale = size / master_size;
  const Master master{master_size, static_cast<int>(std::lround(outline / scale))};

  const Reach reach = ReachOf(character, master_size);
  // Rounding to quarters leaves four possible values for shift.x: 0, 0.25, 0.5 and 0.75. A left of
  // 10.5 becomes column 10 with a shift of 0.5.
  const float left = ToQuarter(pen.x + (reach.left - master.outline) * scale);
  // The baseline sits on a whole pixel, so the fraction of `top` follows from the character,
  // master and size alone. That is why the key holds shift.x but not shift.y.
  const float top = std::round(pen.y) - (reach.above + master.outline) * scale;
  const Vec2 shift{left - std::floor(left), top - std::floor(top)};
  return {
      {character, master, size, shift.x}, master, scale, shift, static_cast<int>(std::floor(left)),
      static_cast<int>(std::floor(top))};
}

Font::Glyph Font::Render(char32_t character, Vec2 pen, float size, float outline) {
  const Placing placing = Place(character, pen, size, outline);
  const Bitmap& bitmap = glyphs_.Get(placing.key, [&] {
    const Bitmap& large = masters_.Get({character, placing.master},
                                       [&] { return Draw(FaceOf(placing.master), character); });
    return Shrunk(large, placing);
  });
  return {bitmap, placing.left, placing.top};
}

// A face is used by one thread at a time. The threads open the faces that they want beyond each
// face's own, one thread at a time: SDL's faces share the library that opens them.
void Font::Prepare(std::span<const Wanted> wanted) {
  std::map<Master, std::vector<Placing>> by_face;
  std::set<GlyphKey> missing;
  for (const Wanted& glyph : wanted) {
    const Placing placing = Place(glyph.character, glyph.pen, glyph.size, glyph.outline);
    // A glyph repeated in the text at the same quarter of a pixel has the same key, and is queued
    // once.
    if (!glyphs_.Find(placing.key) && missing.insert(placing.key).second) {
      by_face[placing.master].push_back(placing);
    }
  }
  // A thread's share of the glyphs of one face.
  struct Share {
    Master master;
    Face* face;
    std::span<const Placing> placings;
    std::map<char32_t, Bitmap> masters;
    std::vector<Bitmap> made;
  };
  std::vector<Share> shares;
  for (const auto& [master, placings] : by_face) {
    // Opens the face here, before there are threads, so that the first share of each master finds
    // it ready.
    FaceOf(master);
    // Rounds up: 70 glyphs make three shares, of 32, 32 and 6.
    const std::size_t count = (placings.size() + GlyphsPerThread - 1) / GlyphsPerThread;
    std::vector<Face>& spares = spares_[master];
    // The spares grow before the pointers to them are taken below, since a resize may move them.
    // They are never shrunk, so opened ones serve later calls.
    if (spares.size() < count - 1) spares.resize(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t first = i * GlyphsPerThread;
      shares.push_back(
          {master, i == 0 ? &faces_[master] : &spares[i - 1],
           std::span(placings).subspan(first, std::min(GlyphsPerThread, placings.size() - first))});
    }
  }
  if (shares.size() < 2) return;  // then they are made as soon where they are painted

  std::mutex opening;
  std::exception_ptr failure;
  const auto make = [&](Share& share) {
    try {
      if (!*share.face) {
        const std::lock_guard lock(opening);
        *share.face = Open(share.master);
      }
      for (const Placing& placing : share.placings) {
        const char32_t character = std::get<char32_t>(placing.key);
        // Find changes nothing in the cache, so the threads may call it side by side as long as
        // none calls Get.
        const Bitmap* large = masters_.Find({character, placing.master});
        if (!large) {
          // A character wanted at several shifts is drawn once in a share. Two shares may each
          // draw it; the Get at the end then keeps the first.
          auto [entry, is_new] = share.masters.try_emplace(character);
          if (is_new) entry->second = Draw(share.face->get(), character);
          large = &entry->second;
        }
        share.made.push_back(Shrunk(*large, placing));
      }
    } catch (...) {
      const std::lock_guard lock(opening);
      // The lock guards `failure` too. A share stops at its own failure while the others run on.
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    // `shares` has stopped growing, so the references that the threads hold stay good. The caller
    // takes the first share itself.
    for (auto share = std::next(shares.begin()); share != shares.end(); ++share) {
      threads.emplace_back([&make, &share = *share] {
        make(share);
        SDL_TLSCleanup();  // what SDL keeps for a thread that it did not start
      });
    }
    make(shares.front());
  }
  if (failure) std::rethrow_exception(failure);

  for (Share& share : shares) {
    for (auto& [character, large] : share.masters) {
      masters_.Get({character, share.master}, [&] { return std::move(large); });
    }
    // made[i] belongs to placings[i]. The two match in length because a share that broke off has
    // already led to the throw above.
    for (std::size_t i = 0; i < share.placings.size(); ++i) {
      glyphs_.Get(share.placings[i].key, [&] { return std::move(share.made[i]); });
    }
  }
}

Bitmap Font::Shrunk(const Bitmap& large, const Placing& placing) {
  const float scale = placing.scale;
  return Resample(large, large.rect(), {large.width() * scale, large.height() * scale},
                  placing.shift);
}

Font::Face Font::Open(Master master) const {
  const std::string_view bytes = file_.bytes();
  // The face goes on reading from these bytes, so file_ must outlive it; the 1 lets SDL free its
  // reader along with the face.
  Face face(Ttf().TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                 1, master.size));
  if (!face) throw std::runtime_error(Cat("cannot read the font: ", SDL_GetError()));
  // Hinting would fit the shapes to the master's pixel grid, which means nothing once they are
  // shrunk.
  Ttf().TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  // The outline is a setting of the whole face, which is why Master, the key for faces, includes
  // it.
  Ttf().TTF_SetFontOutline(face.get(), master.outline);
  return face;
}

// SDL's picture starts at the pen and the ascent, unless the glyph reaches beyond them.
Font::Reach Font::ReachOf(char32_t character, int master_size) {
  const auto [entry, is_new] = reaches_.try_emplace({character, master_size});
  if (is_new) {
    TTF_Font* face = FaceOf({master_size, 0});
    int min_x = 0, max_y = 0;
    Ttf().TTF_GlyphMetrics32(face, character, &min_x, nullptr, nullptr, &max_y, nullptr);
    // A min_x of -3 moves the left edge to -3, while one of 5 leaves it at the pen, 0. The outline
    // is left out here and added in Place.
    entry->second = {std::min(min_x, 0), std::max(max_y, Ttf().TTF_FontAscent(face))};
  }
  return entry->second;
}

TTF_Font* Font::FaceOf(Master master) {
  // If Open throws, the entry stays empty and the next call tries again.
  Face& face = faces_[master];
  if (!face) face = Open(master);
  return face.get();
}

}  // namespace happo
