#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work` for 0 to `count - 1` on all cores. When calls throw, the rest still run and the
/// error of the lowest index is rethrown, so the same sources always report the same fault.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace content
