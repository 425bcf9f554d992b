/*
 * Scales a bitmap by weighted sums of its pixels, and turns one by looking up where in the source
 * each target pixel came from. Scaling works out its weights once per axis, then applies them to
 * rows and columns in turn. Channels stay floats until a finished pixel is packed.
 */
#include "hosts/paint/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace happo {
namespace {

// A pixel's four channels, worked on side by side.
using Channels = float __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

Channels Unpack(Pixel pixel) {
  return __builtin_convertvector(__builtin_bit_cast(Bytes, pixel), Channels);
}

// The conversion to bytes truncates, so the added half rounds to the nearest: 127.6 becomes 128.
Pixel Pack(Channels channels) {
  return __builtin_bit_cast(Pixel, __builtin_convertvector(channels + 0.5f, Bytes));
}

// A picture larger than this many source pixels is scaled in bands side by side: a backdrop takes
// some 15 ms on one core.
constexpr int LargeArea = 1 << 18, Bands = 4;

struct Share {
  int source, target;
  float weight;
};

// How much each source pixel gives to each target pixel, along one axis and in the targets' order.
std::vector<Share> SharesOf(int sources, float length, float shift, int targets) {
  // Shrinking 4 pixels to 2 makes step and window 2, so target 0 takes sources 0 and 1 at 0.5
  // each. Enlarging 2 to 4 keeps the window at 1, so target 1 spans 0.25 to 1.25 and takes 0.75
  // and 0.25.
  const float step = sources / length, window = std::max(step, 1.f);
  std::vector<Share> shares;
  for (int target = 0; target < targets; ++target) {
    const float begin = (target + 0.5f - shift) * step - window / 2, end = begin + window;
    for (int source = std::max(0, static_cast<int>(begin)); source < std::min<float>(end, sources);
         ++source) {
      const float overlap = std::min<float>(end, source + 1) - std::max<float>(begin, source);
      // The divisor is the whole window even where it overhangs the source, so weights there sum
      // to less than 1 and the edge fades.
      shares.push_back({source, target, overlap / window});
    }
  }
  return shares;
}

// Blends up to four pixels around a point: at x = 2.25, columns 2 and 3 weigh 0.75 and 0.25.
// Neighbours beyond the source add nothing.
Pixel Interpolate(const Bitmap& source, float x, float y) {
  const int left = std::floor(x), top = std::floor(y);
  Channels sum{};
  for (int row = std::max(top, 0); row < std::min(top + 2, source.height()); ++row) {
    for (int column = std::max(left, 0); column < std::min(left + 2, source.width()); ++column) {
      sum += Unpack(source.row(row)[column]) * (1 - std::abs(column - x)) * (1 - std::abs(row - y));
    }
  }
  return Pack(sum);
}

}  // namespace

Bitmap Resample(const Bitmap& source, PixelRect from, Vec2 size, Vec2 shift) {
  if (from.empty()) return {};
  Bitmap result(std::ceil(size.x + shift.x), std::ceil(size.y + shift.y));
  const auto columns = SharesOf(from.width(), size.x, shift.x, result.width());
  const auto rows = SharesOf(from.height(), size.y, shift.y, result.height());

  const auto band = [&](int first, int last) {
    std::vector<Channels> tall, wide;
    // The shares are in target order, so a band finds its first row by search and then only walks
    // forward.
    auto row = std::ranges::lower_bound(rows, first, {}, &Share::target);
    for (int y = first; y < last; ++y) {
      tall.assign(from.width(), Channels{});
      for (; row != rows.end() && row->target == y; ++row) {
        const Pixel* pixels = source.row(from.top + row->source) + from.left;
        for (int x = 0; x < from.width(); ++x) tall[x] += Unpack(pixels[x]) * row->weight;
      }
      wide.assign(result.width(), Channels{});
      for (const Share& column : columns) {
        wide[column.target] += tall[column.source] * column.weight;
      }
      std::ranges::transform(wide, result.row(y), Pack);
    }
  };
  const int bands = from.width() * from.height() < LargeArea ? 1 : Bands;
  const auto edge = [&](int band) { return result.height() * band / bands; };
  {
    // The threads use this function's locals by reference and write separate rows; leaving the
    // block joins them before the result is returned.
    std::vector<std::jthread> others;
    for (int i = 1; i < bands; ++i) others.emplace_back(band, edge(i), edge(i + 1));
    band(edge(0), edge(1));
  }
  return result;
}

Bitmap Turn(const Bitmap& source, bool mirrored, float degrees) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const float sin = std::sin(angle), cos = std::cos(angle);
  const int width = source.width(), height = source.height();
  // Equal margins on both sides keep the centre where it was.
  const auto grown = [](int side, float needed) {
    // A side of 10 that needs 13 gains 2 at both ends, making 14.
    return side + 2 * static_cast<int>(std::ceil((needed - side) / 2));
  };
  Bitmap result(grown(width, std::abs(width * cos) + std::abs(height * sin)),
                grown(height, std::abs(width * sin) + std::abs(height * cos)));
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      const float dx = x - (result.width() - 1) / 2.f, dy = y - (result.height() - 1) / 2.f;
      // Goes from target back to source, so the turn is undone first and the mirroring after it.
      const float across = (dx * cos + dy * sin) * (mirrored ? -1 : 1), down = dy * cos - dx * sin;
      result.row(y)[x] = Interpolate(source, across + (width - 1) / 2.f, down + (height - 1) / 2.f);
    }
  }
  return result;
}

}  // namespace happo
