// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace happo {

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace happo
