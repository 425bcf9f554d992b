// A family of keys is described once, as a function of `Keys`. That one description saves the
// family, loads it, and replaces whatever a damaged save holds out of range.
#pragma once

#include <string>
#include <string_view>

#include "platform/rules/strings.h"
#include "savedata/slots.h"

namespace happo {

class Store;

// What a key may hold: `min` to `max`, whatever `also` accepts, and `fallback`. Anything else loads
// as `fallback`, except that an amount (`clamps`) loads as the nearer end of its range, so that a
// count above its cap keeps the cap rather than losing all. A code out of range is no nearer to one
// code than another. An absent key loads as 0.
struct Allowed {
  int min = 0;
  int max = 0;
  int fallback = 0;
  bool (*also)(int) = nullptr;
  bool clamps = false;

  constexpr bool contains(int value) const {
    return (value >= min && value <= max) || value == fallback || (also && also(value));
  }
  constexpr int Mend(int value) const {
    if (contains(value)) return value;
    if (!clamps || max < min) return fallback;
    return value < min ? min : max;
  }
};

namespace allowed {

// Codes.
constexpr Allowed Below(int count) { return {.max = count - 1}; }
constexpr Allowed UpTo(TableKey last) { return {.max = last.value}; }
// Amounts.
constexpr Allowed Count(int most) { return {.max = most, .clamps = true}; }
constexpr Allowed Around(int reach) { return {.min = -reach, .max = reach, .clamps = true}; }

inline constexpr Allowed Flag = UpTo(1);

// Both lie far beyond what play reaches, and leave room for the sums made of them.
inline constexpr Allowed Tally = Count(1'000'000);
inline constexpr Allowed Amount = Count(2'000'000'000);

}  // namespace allowed

class Keys {
 public:
  static Keys Saving(Store& store) { return Keys(store, &store); }
  static Keys Loading(const Store& store) { return Keys(store, nullptr); }

  // An int, a bool or a code.
  template <class T>
  void Number(std::string_view key, T& field, const Allowed& allowed) {
    field = static_cast<T>(Exchange(key, static_cast<int>(field), allowed));
  }

  // One key for each slot from `first` on: UserItem_7.
  template <class T, int Count>
  void Numbers(std::string_view name, Slots<T, Count>& fields, const Allowed& allowed,
               int first = 0) {
    for (int slot = first; slot < Count; ++slot)
      Number(Cat(name, '_', slot), fields[slot], allowed);
  }

  // One key for all the slots: "1,2,0,0,0". A text that cannot be read loads as `fallback`.
  template <class T, int Count>
  void List(std::string_view key, Slots<T, Count>& fields, const Allowed& allowed,
            const Slots<T, Count>& fallback) {
    std::string text;
    for (T field : fields) text += Cat(text.empty() ? "" : ",", static_cast<int>(field));
    Text(key, text);
    const std::vector<int> numbers = ReadList(text, Count, allowed);
    fields = fallback;
    for (std::size_t i = 0; i < numbers.size(); ++i) fields.at(i) = static_cast<T>(numbers[i]);
  }

  // A negative time loads as 0, and one beyond a billion seconds as a billion.
  void Seconds(std::string_view key, float& field);

  // A text that is not `readable` loads as the empty text.
  void Text(std::string_view key, std::string& field, bool (*readable)(std::string_view) = nullptr);

 private:
  Keys(const Store& source, Store* target) : source_(source), target_(target) {}

  int Exchange(std::string_view key, int value, const Allowed& allowed);
  static std::vector<int> ReadList(std::string_view text, int max_count, const Allowed& allowed);

  const Store& source_;
  Store* target_;  // null while loading
};

}  // namespace happo
