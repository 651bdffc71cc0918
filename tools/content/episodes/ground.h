#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "content/episodes/outline.h"
#include "content/episodes/rows.h"

namespace content {

/// Where a reusable scene is put down.
struct Frame {
  glm::vec2 Apply(glm::vec2 point) const {
    return origin + glm::vec2(flip ? -point.x : point.x, point.y) * scale;
  }

  glm::vec2 origin{};
  float scale = 1;
  bool flip = false;
};

/// The painted floor of a location. Each patch has a surface ("grass", "water" ...) that decides
/// what may stand on it.
class Ground {
 public:
  struct Patch {
    bool Contains(glm::vec2 point) const { return bounds.Contains(point) && Encloses(outline, point); }

    /// Each channel from 0 to 1; black without a colour.
    glm::vec3 Rgb() const;

    std::string surface;
    /// Empty for a patch that only marks a surface.
    std::string colour;
    Outline outline;
    Box bounds;
  };

  /// False, and nothing happens, when the row's verb is not one of the ground's.
  bool Paint(const Row& row, const Frame& frame);

  /// In painting order.
  const std::vector<Patch>& Patches() const { return _patches; }
  /// Of the topmost patch; empty where there is none.
  std::string_view SurfaceAt(glm::vec2 point) const;
  /// Of the topmost patch that has one.
  glm::vec3 ColourAt(glm::vec2 point) const;

 private:
  std::vector<Patch> _patches;
};

}  // namespace content
