/*
 * Opens each SDL library on first use and hands it out only if it is whole.
 */
#include "hosts/paint/sdl_libraries.h"

#include <stdexcept>

#include "platform/rules/strings.h"

namespace happo {
namespace {

template <class Library>
const Library& Whole(const Library& library) {
  if (!library.library.whole()) throw std::runtime_error(Cat("cannot open ", Library::Name));
  return library;
}

}  // namespace

const TtfLibrary& Ttf() {
  // The check runs outside this initialisation, so an incomplete library throws again on later
  // calls.
  static const TtfLibrary library;
  return Whole(library);
}

const ImageLibrary& Img() {
  static const ImageLibrary library;
  return Whole(library);
}

void CloseFont(TTF_Font* font) { Ttf().TTF_CloseFont(font); }

}  // namespace happo
