#include "hosts/common/json.h"

#include <gtest/gtest.h>

#include <climits>

namespace happo {
namespace {

// A phone's save holds its numbers as JSON. A whole number too large for the game reads as the
// nearest the game can hold, which a key then takes to the top or bottom of its range, and is
// not dropped, which would read as nothing.
TEST(JsonTest, ReadsAWholeNumberBeyondAnIntAsTheNearestInt) {
  const struct {
    const char* text;
    int read;
  } cases[] = {
      {"2147482000", 2'147'482'000},
      {"2147483648", INT_MAX},
      {"9000000000", INT_MAX},
      {"-9000000000", INT_MIN},
  };
  for (const auto& [text, read] : cases) {
    EXPECT_EQ(ToStoredValue(ParseJson(text)), std::optional<StoredValue>(read)) << text;
  }
}

}  // namespace
}  // namespace happo
