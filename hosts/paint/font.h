// The game's font: its measures, and its glyphs at any size and any fraction of a pixel.
#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "hosts/native/files.h"
#include "hosts/native/owned.h"
#include "hosts/paint/bitmap_cache.h"
#include "hosts/paint/sdl_libraries.h"
#include "platform/host.h"

namespace happo {

class Font : public Typeface {
 public:
  struct Glyph {
    const Bitmap& bitmap;  // white; it lasts until the next call
    int left, top;
  };

  // Throws std::runtime_error if `file` is no font, or SDL's font library is missing.
  explicit Font(const Path& file);

  float Advance(char32_t character) const override;
  bool Has(char32_t character) const override;

  // A character with its pen at `pen`, thickened by `outline` all round. Everything is in pixels.
  Glyph Render(char32_t character, Vec2 pen, float size, float outline);

  struct Wanted {
    char32_t character;
    Vec2 pen;
    float size, outline;
  };
  // Makes the glyphs of `wanted` that are not kept, those of each face on a thread of its own, so
  // that a screen of new text waits for the face that draws most of it rather than for all in turn.
  void Prepare(std::span<const Wanted> wanted);

 private:
  using Face = Owned<TTF_Font, CloseFont>;
  // Glyphs are drawn large, at a few sizes only, and shrunk from there.
  struct Master {
    int size, outline;
    auto operator<=>(const Master&) const = default;
  };

  // Where a glyph's picture reaches left of the pen and above the baseline, in a master's pixels.
  struct Reach {
    int left, above;
  };

  using GlyphKey = std::tuple<char32_t, Master, float, float>;
  // A glyph as it is wanted at a pen: what it is made from, and where it goes.
  struct Placing {
    GlyphKey key;
    Master master;
    float scale;
    Vec2 shift;
    int left, top;
  };
  Placing Place(char32_t character, Vec2 pen, float size, float outline);
  static Bitmap Shrunk(const Bitmap& large, const Placing& placing);

  Face Open(Master master) const;
  TTF_Font* FaceOf(Master master);
  // Measured once for each character and size: SDL reads the font's file again for each.
  Reach ReachOf(char32_t character, int master_size);

  // The file, mapped once: SDL would otherwise read a face's every glyph from the disk, a few bytes
  // at a time, and again for each size. Only the parts that the faces touch are ever read.
  MappedFile file_;
  Face measures_;
  mutable std::unordered_map<char32_t, float> advances_;
  std::map<Master, Face> faces_;
  // More of each face, for the threads that draw a screen's new glyphs side by side.
  std::map<Master, std::vector<Face>> spares_;
  std::map<std::tuple<char32_t, int>, Reach> reaches_;
  BitmapCache<std::tuple<char32_t, Master>> masters_;
  BitmapCache<GlyphKey> glyphs_;
};

}  // namespace happo
