/*
 * Spreads numbered calls over threads that draw the next index from a shared counter, so a slow
 * call holds up only its own thread.
 */
#include "content/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        // Each index has its own slot, so the threads need no lock here.
        errors[index] = std::current_exception();
      }
    }
  };
  {
    // Leaving this block joins the helpers, so the errors are complete before they are looked at.
    std::vector<std::jthread> helpers;
    // The calling thread counts as one. Should the core count be unknown and given as 0, it does
    // all the work alone.
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(drain);
    drain();
  }
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

}  // namespace content
