// Weights that a caller reshapes and then draws a key from.
#pragma once

#include <vector>

#include "catalogue/table.h"

namespace happo {

class Random;

class WeightTable {
 public:
  WeightTable() = default;
  explicit WeightTable(const Table<int>& weights);
  WeightTable(std::span<const int> keys, int weight_of_each);

  int& operator[](TableKey key) { return weights_[keys_.RowOf(key)]; }
  int operator[](TableKey key) const { return weights_[keys_.RowOf(key)]; }
  bool contains(TableKey key) const { return keys_.contains(key); }
  int size() const { return keys_.size(); }
  const TableKeys& keys() const { return keys_; }

  // A key with the chance of its share of the weights; 0 when no weight is positive. Always takes
  // one random number.
  int Draw(Random& random) const;

  // The key that lies `fraction` (0 to 1) of the way through the weights; 0 at the very end.
  int Pick(float fraction) const;

 private:
  TableKeys keys_{std::span<const int>{}};
  std::vector<int> weights_;
};

}  // namespace happo
