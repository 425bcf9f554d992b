// The clock that expiry times are stored in.
#pragma once

#include <chrono>
#include <cstdint>

namespace happo {

// Seconds since 1970, `later` from now.
inline std::int64_t UnixTime(std::chrono::seconds later = {}) {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + later);
}

}  // namespace happo
