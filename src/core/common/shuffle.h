#pragma once

#include <algorithm>
#include <ranges>

#include "runtime/random.h"

namespace core {

/// Shuffles in place. The game passes the one `Random` that the project's container holds.
void Shuffle(std::ranges::random_access_range auto& list, runtime::Random& random) {
  const auto first = std::ranges::begin(list);
  for (int left = static_cast<int>(std::ranges::size(list)); left > 1; --left)
    std::iter_swap(first + (left - 1), first + random.Below(left));
}

}  // namespace core
