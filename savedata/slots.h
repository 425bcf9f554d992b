// A fixed row of values, indexed by a number or by a code: UserItem[Item::Meat].
#pragma once

#include <array>
#include <cstdlib>

#include "catalogue/table.h"

namespace happo {

template <class T, int Count>
struct Slots : std::array<T, Count> {
  static constexpr Slots Filled(const T& value) {
    Slots slots{};
    slots.fill(value);
    return slots;
  }

  constexpr T& operator[](TableKey key) { return this->data()[Checked(key)]; }
  constexpr const T& operator[](TableKey key) const { return this->data()[Checked(key)]; }
  static constexpr int size() { return Count; }

 private:
  // A slot outside the row is a bug in the caller: stop before it can spoil the save.
  static constexpr int Checked(TableKey key) {
    if (key.value < 0 || key.value >= Count) std::abort();
    return key.value;
  }
};

// One column of slots for each place: UM_DNA[place][slot].
template <class T, int Places, int Count>
using Columns = Slots<Slots<T, Count>, Places>;

}  // namespace happo
