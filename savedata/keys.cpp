/*
 * Moves one value at a time between a field and the store: with a target it is written as it
 * stands, and without one it is read and brought into range.
 */
#include "savedata/keys.h"

#include <algorithm>

#include "platform/rules/store.h"

namespace happo {
namespace {

constexpr float MaxSeconds = 1e9f;

}  // namespace

int Keys::Exchange(std::string_view key, int value, const Allowed& allowed) {
  if (target_) {
    target_->SetInt(key, value);
    return value;
  }
  return allowed.Mend(source_.GetInt(key));
}

void Keys::Seconds(std::string_view key, float& field) {
  if (target_) return target_->SetFloat(key, field);
  const float stored = source_.GetFloat(key);
  field = stored > 0 ? std::min(stored, MaxSeconds) : 0;  // and not a number loads as 0
}

void Keys::Text(std::string_view key, std::string& field, bool (*readable)(std::string_view)) {
  if (target_) return target_->SetString(key, field);
  field = source_.GetString(key);
  if (readable && !readable(field)) field.clear();
}

// One bad field, or one more than `max_count`, discards the whole text: "1,2,x" gives an empty
// vector, and `List` then keeps its fallback in every slot.
std::vector<int> Keys::ReadList(std::string_view text, int max_count, const Allowed& allowed) {
  std::vector<int> numbers;
  for (std::string_view field : Split(text, ',')) {
    const std::optional<int> number = ParseInt(field);
    if (!number || !allowed.contains(*number) || std::ssize(numbers) == max_count) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace happo
