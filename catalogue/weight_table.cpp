/*
 * Draws a key with a chance in proportion to its weight: one random fraction is scaled to the sum
 * of the weights, then used up key by key.
 */
#include "catalogue/weight_table.h"

#include "platform/rules/random.h"

namespace happo {

WeightTable::WeightTable(const Table<int>& weights)
    : keys_(weights.keys()), weights_(weights.values().begin(), weights.values().end()) {}

// Gives each key the same weight. The weights are owned here but the keys are only viewed, so
// their storage must outlive this object.
WeightTable::WeightTable(std::span<const int> keys, int weight_of_each)
    : keys_(keys), weights_(keys.size(), weight_of_each) {}

int WeightTable::Draw(Random& random) const { return Pick(random.Value()); }

// Single precision throughout, so that one seed draws alike on every host.
int WeightTable::Pick(float fraction) const {
  float total = 0;
  for (int weight : weights_) total += static_cast<float>(weight);

  float remainder = total * fraction;
  for (int key : keys_) {
    const auto weight = static_cast<float>((*this)[key]);
    // With weights 2, 0 and 3 and a fraction of 0.5, the remainder starts at 2.5, drops to 0.5
    // after the first key, passes the second and stops at the third. The strict comparison is what
    // keeps a zero weight from being picked.
    if (remainder < weight) return key;
    remainder -= weight;
  }
  return 0;
}

}  // namespace happo
