// The commands that look at the screen.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/common/screen_dump.h"
#include "hosts/drive/commands.h"
#include "hosts/paint/sdl_libraries.h"
#include "hosts/paint/surface.h"
#include "platform/rules/strings.h"

namespace happo::commands {

Json Dump(Driver& driver, std::string_view) {
  return DumpScreen(driver.engine(), driver.sprites(), driver.viewport().scale);
}

Json Shot(Driver& driver, std::string_view file) {
  const Owned<std::FILE, std::fclose> stream(std::fopen(std::string(file).c_str(), "wb"));
  // The encoder overlooks a write that fails, so the stream is asked.
  const bool written =
      stream &&
      Img().IMG_SavePNG_RW(ViewOf(driver.Paint()).get(), SDL_RWFromFP(stream.get(), SDL_FALSE),
                           /*freedst=*/1) == 0 &&
      std::fflush(stream.get()) == 0 && !std::ferror(stream.get());
  if (!written) throw CommandError(Cat("cannot write ", file, ": ", std::strerror(errno)));
  return {};
}

}  // namespace happo::commands
