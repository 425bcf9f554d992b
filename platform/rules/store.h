// The preference store: everything the game saves, as ints, floats and texts under keys.
#pragma once

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace happo {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// A whole number beyond an int, as a save written by hand or by an older build may hold, is kept
// as the nearest int, which each key then takes to the top or bottom of its own range.
inline int NearestInt(double whole) {
  return static_cast<int>(
      std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Where a host keeps the store between launches.
class Storage {
 public:
  struct Contents {
    StoredValues values;
    bool set_aside = false;  // the save was unreadable, and was kept under another name
  };

  virtual ~Storage() = default;
  virtual Contents Load() = 0;
  // Writes all of `changes` or none of them, and says which.
  virtual bool Commit(const StoredValues& changes) = 0;
};

class Store {
 public:
  explicit Store(StoredValues values = {}) : values_(std::move(values)) {}

  // A key that is absent, or holds another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, StoredValue value);

  // Every frame that changes a key commits at its end, with all that the frame set, so a purchase
  // and its price are saved together. A flush asks for the commit at once while writes fail, which
  // otherwise wait for their retry.
  void Flush() { flushed_ = true; }
  bool flushed() const { return flushed_; }
  // The keys that hold a value that storage has not got yet.
  const StoredValues& unsaved() const { return changes_; }
  bool changed() const { return !changes_.empty(); }

  // Hands the changed keys to `storage`. If it fails they stay changed, for the next attempt.
  bool Commit(Storage& storage);

  const StoredValues& values() const { return values_; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;

  StoredValues values_;
  StoredValues changes_;
  bool flushed_ = false;
};

}  // namespace happo
