#pragma once

#include <cstdint>

namespace runtime {

/// The game's one source of chance (SplitMix64): the same seed gives the same game on any machine.
class Random {
 public:
  explicit Random(uint64_t seed) : _state(seed) {}

  /// From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>((Next() >> 32) * static_cast<uint64_t>(count) >> 32); }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f;
  }

 private:
  uint64_t Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t _state;
};

}  // namespace runtime
