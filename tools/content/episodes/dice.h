#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

/// Seeded chance that falls the same with every standard library (SplitMix64). Draw at most once
/// in an expression: the order of operands is the compiler's choice.
class Dice {
 public:
  explicit Dice(std::string_view seed) {
    for (const char c : seed) _state = Next() ^ static_cast<unsigned char>(c);
  }

  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f;
  }
  glm::vec2 Between(glm::vec2 low, glm::vec2 high) {
    return {Between(low.x, high.x), Between(low.y, high.y)};
  }
  bool Chance(float share) { return Between(0.f, 1.f) < share; }
  std::size_t Below(std::size_t count) { return Next() % count; }

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  template <class T>
  void Shuffle(std::vector<T>& values) {
    for (std::size_t left = values.size(); left > 1; --left) std::swap(values[left - 1], values[Below(left)]);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
  }

  std::uint64_t _state = 0;
};

}  // namespace content
