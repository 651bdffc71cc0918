#pragma once

#include <memory>
#include <vector>

#include "engine/draw/visual.h"

namespace engine {

/// Paints flat polygons with smooth edges, sharp at any zoom: ground, water, roads.
class ShapeRenderer final : public Visual {
 public:
  /// Simple, of either winding.
  struct Polygon {
    void Describe(Settings& setting);

    Color color;
    std::vector<Vec2> points;
    /// For each point, the outward step of one pixel over which the edge fades.
    std::vector<Vec2> fringe;
    /// Vertex 2i is point i, and 2i + 1 its fringe.
    std::vector<int> indices;
    Bounds bounds;
  };

  Bounds LocalBounds() const override { return _bounds; }
  std::optional<DrawOrder> OwnOrder() const override { return _order; }
  void Draw(Painter& painter) const override;

 private:
  void Describe(Settings& setting) override;
  void OnInit() override;

  std::shared_ptr<const std::vector<Polygon>> _polygons;
  DrawOrder _order;
  Bounds _bounds;
};

}  // namespace engine
