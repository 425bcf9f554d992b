// Bitmaps that are slow to make, kept within a budget of memory.
#pragma once

#include <cstdint>
#include <map>

#include "hosts/paint/bitmap.h"

namespace happo {

template <class Key>
class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

  // The bitmap under `key`, from `make()` if it is not kept. It lasts until the next call.
  const Bitmap& Get(const Key& key, auto make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      Bitmap made = make();
      bytes_ += made.bytes();
      while (bytes_ > budget_ && !entries_.empty()) DropOldest();
      found = entries_.emplace(key, Entry{std::move(made)}).first;
    }
    by_use_.erase(found->second.last_use);
    by_use_[found->second.last_use = ++uses_] = found;
    return found->second.bitmap;
  }

  // The bitmap under `key` if it is kept, as it is: neither made nor counted as used.
  const Bitmap* Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.bitmap;
  }

 private:
  struct Entry {
    Bitmap bitmap;
    std::uint64_t last_use = 0;
  };
  using Entries = std::map<Key, Entry>;

  void DropOldest() {
    const auto oldest = by_use_.extract(by_use_.begin()).mapped();
    bytes_ -= oldest->second.bitmap.bytes();
    entries_.erase(oldest);
  }

  std::size_t budget_, bytes_ = 0;
  std::uint64_t uses_ = 0;
  Entries entries_;
  std::map<std::uint64_t, typename Entries::iterator> by_use_;
};

}  // namespace happo
