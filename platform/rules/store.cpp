/*
 * Keeps typed values by key, and gathers the changed ones until Commit hands them to a Storage.
 */
#include "platform/rules/store.h"

namespace happo {

template <class T>
const T* Store::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  // A value of another type counts as missing, so GetInt on a stored float gives the fallback.
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Store::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::Set(std::string_view key, StoredValue value) {
  auto entry = values_.lower_bound(key);
  if (entry == values_.end() || entry->first != key) {
    entry = values_.emplace_hint(entry, key, value);
  } else if (entry->second != value) {
    entry->second = value;
  } else {
    // An equal value adds nothing to the pending changes.
    return;
  }
  changes_.insert_or_assign(entry->first, std::move(value));
}

bool Store::Commit(Storage& storage) {
  flushed_ = false;
  // A failed commit keeps the changes for the next try. With none pending, the storage is not
  // called and the result is true.
  if (!changes_.empty() && !storage.Commit(changes_)) return false;
  changes_.clear();
  return true;
}

}  // namespace happo
