// How each rating band is shown.
#pragma once

#include "arena/rules/rating.h"
#include "platform/color.h"

namespace happo {

struct BandLook {
  std::string_view name, emblem;
  Color color;
};

// clang-format off
inline constexpr std::array<BandLook, RatingBandCount> BandLooks{{
    {"BRONZE",  "RatingBand/0", Rgb(0xe6a56c)},
    {"SILVER",  "RatingBand/1", Rgb(0xccd6e8)},
    {"GOLD",    "RatingBand/2", Rgb(0xffc857)},
    {"DIAMOND", "RatingBand/3", Rgb(0x8fe3ff)},
    {"MASTER",  "RatingBand/4", Rgb(0xff94cc)},
}};
// clang-format on

inline const BandLook& LookOfRating(int rating) { return BandLooks[RatingBand(rating)]; }

}  // namespace happo
