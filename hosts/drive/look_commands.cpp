// The commands that look at the screen.
#include <SDL_image.h>

#include "hosts/common/screen_dump.h"
#include "hosts/drive/commands.h"
#include "hosts/paint/surface.h"
#include "platform/strings.h"

namespace happo::commands {

Json Dump(Driver& driver, std::string_view) { return DumpScreen(driver.engine()); }

Json Shot(Driver& driver, std::string_view file) {
  if (IMG_SavePNG(ViewOf(driver.Paint()).get(), std::string(file).c_str()) != 0) {
    throw CommandError(Cat("cannot write ", file, ": ", IMG_GetError()));
  }
  return {};
}

}  // namespace happo::commands
