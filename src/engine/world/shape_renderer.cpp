/*
 * Turns outlines from the settings into triangle meshes once, then copies those in view into the
 * painter's batch on each draw. Describing a polygon puts its points in anticlockwise order, which
 * both the ear test and the outward fringe depend on, and stores indices that count from its own
 * first vertex. OnInit() then joins the bounds. The soft edge is a strip around the outline that
 * runs from solid to transparent, and its width is settled only in Draw(), where the zoom is
 * known.
 */
#include "engine/world/shape_renderer.h"

#include <algorithm>
#include <numeric>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/settings.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Anticlockwise, without repeated neighbours.
std::vector<Vec2> Outline(const std::vector<float>& coordinates) {
  std::vector<Vec2> points;
  for (size_t i = 0; i + 1 < coordinates.size(); i += 2)
    points.emplace_back(coordinates[i], coordinates[i + 1]);
  // A repeated point would make an edge of no length, which cannot be normalized for the fringe.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  float area = 0;
  // Sums to twice the signed area, negative when clockwise. The square (0,0), (1,0), (1,1), (0,1)
  // gives 2.
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

/// Ear clipping. Where an outline crosses itself and has no ear, a corner is cut all the same.
std::vector<int> Triangulate(const std::vector<Vec2>& points) {
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3;) {
    at %= left.size();
    const size_t middle = (at + 1) % left.size();
    const int corners[] = {left[at], left[middle], left[(at + 2) % left.size()]};
    const Vec2 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
    // Points on the triangle's edge count as inside. Corners are skipped by position, so another
    // point at the same place does not block the ear.
    const auto isInside = [&](int index) {
      const Vec2 p = points[index];
      return Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && p != a &&
             p != b && p != c;
    };
    // An ear is a corner that does not turn inwards and whose triangle holds no other remaining
    // point. Once misses exceeds the number of corners left, a full round has found none, and the
    // forced cut keeps the loop finite. Each cut removes one corner, so n points give n - 2
    // triangles.
    if ((Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, isInside)) || misses > left.size()) {
      triangles.insert(triangles.end(), corners, corners + 3);
      left.erase(left.begin() + static_cast<ptrdiff_t>(middle));
      misses = 0;
    } else {
      ++misses;
    }
    ++at;
  }
  return triangles;
}

}  // namespace

// Appends to fringe and indices, so it expects a freshly made polygon.
void ShapeRenderer::Polygon::Describe(Settings& setting) {
  std::vector<float> coordinates;
  setting("Color", color);
  setting("Points", coordinates);
  points = Outline(coordinates);
  if (points.size() < 3) throw std::runtime_error("a polygon needs three points");

  for (const int corner : Triangulate(points)) indices.push_back(2 * corner);
  bounds = {points.front(), points.front()};
  const int count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    const Vec2 along = glm::normalize(points[next] - points[i]) +
                       glm::normalize(points[i] - points[(i + count - 1) % count]);
    // The sum of the two edge directions, turned clockwise, points outwards. On a straight run
    // along x it is (2, 0), giving the step (0, -1). At a square corner it is (1, 1), giving (1,
    // -1), which moves both edges out by exactly one. The floor of 1 keeps a sharp spike's step
    // within two pixels and avoids dividing by zero.
    fringe.push_back(Vec2(along.y, -along.x) * (2 / std::max(glm::dot(along, along), 1.f)));
    // Two triangles fill the strip between this edge and its fringe.
    indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
    bounds = bounds.Union({points[i], points[i]});
  }
}

void ShapeRenderer::Describe(Settings& setting) {
  setting("Polygons", _polygons);
  _order.Describe(setting);
}

void ShapeRenderer::OnInit() {
  if (!_polygons || _polygons->empty()) return;
  _bounds = _polygons->front().bounds;
  for (const Polygon& polygon : *_polygons) _bounds = _bounds.Union(polygon.bounds);
}

void ShapeRenderer::Draw(Painter& painter) const {
  if (!_polygons) return;
  const Affine toPicture = painter.ToPicture();
  // The screen's rectangle taken back into local space, where the polygons' bounds can be tested
  // against it.
  const Bounds visible = toPicture.Inverse().Box({Vec2(0), GetEngine().GetScreen().size});
  const float pixel = 1 / painter.PixelsPerUnit();
  DrawBatch& batch = painter.Triangles(_bounds);
  for (const Polygon& polygon : *_polygons) {
    if (!polygon.bounds.Overlaps(visible)) continue;
    const Rgba solid = Rgba::From(polygon.color);
    const Rgba clear{solid.r, solid.g, solid.b, 0};
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.resize(first + 2 * polygon.points.size());
    // Taken after the resize, which may move the vertices.
    Vertex* vertex = &batch.vertices[first];
    for (const Vec2* fringe = polygon.fringe.data(); const Vec2 point : polygon.points) {
      *vertex++ = {toPicture.Point(point), solid, {}};
      *vertex++ = {toPicture.Point(point + *fringe++ * pixel), clear, {}};
    }
    const auto added =
        batch.indices.insert(batch.indices.end(), polygon.indices.begin(), polygon.indices.end());
    // The batch may already hold vertices: after 8 of them, index 3 becomes 11.
    std::for_each(added, batch.indices.end(), [first](int& index) { index += first; });
  }
}

}  // namespace engine
