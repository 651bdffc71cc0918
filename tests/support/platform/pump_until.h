#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace support {

/// Calls `step` (a poll, a frame) about once a real millisecond until `done`, as a socket, a device or
/// another process needs real time. False when a minute was not enough.
[[nodiscard]] inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 1min;
  while (!done()) {
    if (steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace support
