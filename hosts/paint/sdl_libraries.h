// SDL's libraries for pictures and for the font, opened when they are first wanted rather than when
// the program starts. They bring some twenty others between them, whose loading held up the start
// by several milliseconds: the desktop opens them on the thread that reads the font while SDL opens
// the window.
#pragma once

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "hosts/native/late_library.h"

namespace happo {

// What of SDL's font library the painter calls.
struct TtfLibrary {
  static constexpr const char* Name = "libSDL2_ttf-2.0.so.0";
  LateLibrary library{Name};
#define HAPPO_FIND(name) decltype(&::name) name = library.Find<decltype(::name)>(#name)
  HAPPO_FIND(TTF_Init);
  HAPPO_FIND(TTF_OpenFontRW);
  HAPPO_FIND(TTF_CloseFont);
  HAPPO_FIND(TTF_SetFontHinting);
  HAPPO_FIND(TTF_SetFontOutline);
  HAPPO_FIND(TTF_FontAscent);
  HAPPO_FIND(TTF_GlyphIsProvided32);
  HAPPO_FIND(TTF_GlyphMetrics32);
  HAPPO_FIND(TTF_RenderGlyph32_Blended);
#undef HAPPO_FIND
};

// What of SDL's picture library the hosts call.
struct ImageLibrary {
  static constexpr const char* Name = "libSDL2_image-2.0.so.0";
  LateLibrary library{Name};
#define HAPPO_FIND(name) decltype(&::name) name = library.Find<decltype(::name)>(#name)
  HAPPO_FIND(IMG_Init);
  HAPPO_FIND(IMG_Load);
  HAPPO_FIND(IMG_SavePNG_RW);
#undef HAPPO_FIND
};

// Each is opened once, by whichever thread asks first. Both throw std::runtime_error if the
// library or a function of it is missing: nothing can be painted without them.
const TtfLibrary& Ttf();
const ImageLibrary& Img();

void CloseFont(TTF_Font* font);

}  // namespace happo
