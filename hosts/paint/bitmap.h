// Pixels in memory, and the arithmetic of laying one over another.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/pixel_rect.h"
#include "platform/color.h"

namespace happo {

// 0xAARRGGBB, the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

// Every channel times `amount` / 255, two channels to a multiplication.
constexpr Pixel Scale(Pixel pixel, std::uint32_t amount) {
  constexpr std::uint32_t Pair = 0x00ff00ff, Half = 0x00800080;
  const auto scale = [amount](std::uint32_t pair) {
    const std::uint32_t product = pair * amount + Half;
    return (product + (product >> 8 & Pair)) >> 8 & Pair;
  };
  return scale(pixel & Pair) | scale(pixel >> 8 & Pair) << 8;
}

constexpr Pixel Over(Pixel above, Pixel below) { return above + Scale(below, 255 - (above >> 24)); }

constexpr Pixel Premultiply(std::uint32_t argb) { return Scale(argb | 0xff000000, argb >> 24); }

constexpr Pixel ToPixel(Color c) {
  return Premultiply(std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b);
}

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect rect() const { return {0, 0, width_, height_}; }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* row(int y) { return pixels_.data() + y * width_; }
  const Pixel* row(int y) const { return pixels_.data() + y * width_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace happo
