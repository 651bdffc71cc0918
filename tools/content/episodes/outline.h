#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace content {

struct Box {
  static Box Around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  static Box Spanning(const std::vector<glm::vec2>& points);

  glm::vec2 Centre() const { return (low + high) / 2.f; }
  glm::vec2 Size() const { return high - low; }
  Box Grown(float margin) const { return {low - margin, high + margin}; }
  bool Contains(glm::vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }

  glm::vec2 low{};
  glm::vec2 high{};
};

/// The whole picture of an episode or of the lobby's map.
inline const Box kField = Box::Around({0, 0}, {20.48f, 36.92f});

/// The corners of a polygon, or the points of a line.
using Outline = std::vector<glm::vec2>;

/// A curve through `points`, with just enough corners to look round at the closest zoom.
Outline SmoothLoop(const Outline& points);
Outline SmoothLine(const Outline& points);

Outline Ellipse(const Box& box);
Outline RoundedBox(const Box& box, float radius);
/// The edge of a band along `line`, with round ends.
Outline Ribbon(const Outline& line, float width);
/// The polygon with its edge moved outwards.
Outline Widened(const Outline& polygon, float distance);

bool Encloses(const Outline& polygon, glm::vec2 point);
bool CrossesItself(const Outline& polygon);

glm::vec2 Turned(glm::vec2 vector, float degrees);

}  // namespace content
