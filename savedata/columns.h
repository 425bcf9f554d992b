// Moving a record between its plain value and the columns of a family. A family pairs each of its
// cells with a field once; that pairing both reads and writes a slot.
#pragma once

namespace happo {

inline constexpr auto ReadCell = [](const auto& cell, auto& field) { field = cell; };
inline constexpr auto WriteCell = [](auto& cell, const auto& field) { cell = field; };

// Pairs columns[place][slot] with fields[place] for every place.
void PairPlaces(auto& columns, int slot, auto& fields, auto pair) {
  for (int place = 0; place < fields.size(); ++place) pair(columns[place][slot], fields[place]);
}

}  // namespace happo
