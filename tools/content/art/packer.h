#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace content {

inline constexpr int kLargestPage = 4096;

struct Packing {
  glm::ivec2 size{};
  /// The top-left corner of each rectangle, in the order given.
  std::vector<glm::ivec2> corners;
};

/// Lays the rectangles out on a page that is about square. Throws when the largest is too small.
Packing Pack(std::span<const glm::ivec2> sizes);

}  // namespace content
