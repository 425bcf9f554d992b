// Arithmetic that never wraps: results beyond the int range stop at its ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace happo {

constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Drops the fraction. Not-a-number is 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The nearest integer, halves going to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

// `index` brought into [0, count) the way pages wrap: -1 is the last one.
constexpr int Wrap(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

}  // namespace happo
