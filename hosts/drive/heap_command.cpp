// How much memory is in use. Unlike the size of the process, this is exact, and falls again.
#include <malloc.h>

#include "hosts/drive/commands.h"

// Present under the sanitizers, whose allocator takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace happo::commands {

Json Heap(Driver&, std::string_view) {
  if (__sanitizer_get_current_allocated_bytes) {
    return {{"bytes", __sanitizer_get_current_allocated_bytes()}};
  }
  const auto heap = mallinfo2();
  return {{"bytes", heap.uordblks + heap.hblkhd}};
}

}  // namespace happo::commands
