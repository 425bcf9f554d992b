/*
 * Opens a library and looks up its functions, resolving its symbols at once, not at first call.
 */
#include "hosts/native/late_library.h"

#include <dlfcn.h>

namespace happo {

LateLibrary::LateLibrary(const char* soname)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), whole_(handle_ != nullptr) {}

void* LateLibrary::Address(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace happo
