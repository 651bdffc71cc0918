/*
 * Makes the outlines of shapes as lists of points in a plane with y upwards, and answers questions
 * about them. Curves become straight edges here: each maker picks its own number of steps from the
 * curve's size, so that no later step needs to know of curves. Ellipses, rounded boxes and ribbons
 * run anticlockwise, while the loop and line makers keep the order of their points. An outline is
 * not closed by repeating its first point; the functions that take a polygon join its last point
 * to its first themselves.
 */
#include "content/episodes/outline.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace content {
namespace {

using glm::vec2;

/// How far a straight edge may stray from the curve it stands for.
constexpr float kTolerance = 0.012f;

// Positive when `b` points to the left of `a`, negative when to the right, zero when they are
// parallel.
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// A unit vector: going from (0, 0) to (2, 0) gives (0, -1). The points must differ, as a zero
// length cannot be normalised.
vec2 RightOf(vec2 from, vec2 to) {
  const vec2 along = glm::normalize(to - from);
  return {along.y, -along.x};
}

/// The curve from `from` up to, but without, `to`. Its tangents are scaled to the span, so that a
/// short span between long ones makes no loop.
void AppendSpan(Outline& curve, vec2 before, vec2 from, vec2 to, vec2 after) {
  const float reach = glm::distance(from, to) / 2.8f;
  const vec2 leaving = from + glm::normalize(to - before) * reach;
  const vec2 arriving = to - glm::normalize(after - from) * reach;
  // A cubic's second derivative is at most six times this, so n equal steps stray by at most 0.75
  // * bend / n². A bend of 0.16 gives the root of 10, about 3.2, and so 4 steps.
  const float bend =
      std::max(glm::length(from - 2.f * leaving + arriving), glm::length(leaving - 2.f * arriving + to));
  const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kTolerance));
  for (int step = 0; step < steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float u = 1 - t;
    curve.push_back(u * u * u * from + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t * t * t * to);
  }
}

// A multiple of four, so that a quarter circle gets a whole number of steps. Radius 1.2 gives 4 *
// (1 + 5) = 24 corners, which stray by about 0.010.
int CornersOfCircle(float radius) {
  return 4 * (1 + static_cast<int>(0.55f * std::sqrt(radius / kTolerance)));
}

/// Anticlockwise from `centre + spoke`, both ends included.
void AppendArc(Outline& outline, vec2 centre, vec2 spoke, int quarters) {
  const int steps = CornersOfCircle(glm::length(spoke)) / 4 * quarters;
  for (int step = 0; step <= steps; ++step)
    outline.push_back(centre +
                      Turned(spoke, 90.f * static_cast<float>(quarters * step) / static_cast<float>(steps)));
}

}  // namespace

Box Box::Spanning(const std::vector<vec2>& points) {
  Box box{points.front(), points.front()};
  for (const vec2 point : points) box = {glm::min(box.low, point), glm::max(box.high, point)};
  return box;
}

// Each point's tangent runs parallel to the line between its two neighbours, so those must differ;
// hence at least three points. Adding `count` before subtracting keeps the unsigned index from
// wrapping.
Outline SmoothLoop(const Outline& points) {
  const std::size_t count = points.size();
  Outline curve;
  for (std::size_t i = 0; i < count; ++i)
    AppendSpan(curve, points[(i + count - 1) % count], points[i], points[(i + 1) % count],
               points[(i + 2) % count]);
  return curve;
}

// An end has no neighbour beyond it and stands in for that itself, so the curve leaves and arrives
// along the line to its nearest inner control point.
Outline SmoothLine(const Outline& points) {
  const std::size_t last = points.size() - 1;
  Outline curve;
  for (std::size_t i = 0; i < last; ++i)
    AppendSpan(curve, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)]);
  curve.push_back(points.back());
  return curve;
}

Outline Ellipse(const Box& box) {
  const vec2 radii = box.Size() / 2.f;
  const int corners = CornersOfCircle(std::max(radii.x, radii.y));
  Outline outline;
  for (int i = 0; i < corners; ++i)
    outline.push_back(box.Centre() +
                      radii * Turned({1, 0}, 360.f * static_cast<float>(i) / static_cast<float>(corners)));
  return outline;
}

// Only the corners are drawn; the sides appear where one arc's end joins the next one's start.
// `radius` may be at most half the shorter side, or the inner box turns inside out.
Outline RoundedBox(const Box& box, float radius) {
  const Box inner = box.Grown(-radius);
  Outline outline;
  AppendArc(outline, inner.high, {radius, 0}, 1);
  AppendArc(outline, {inner.low.x, inner.high.y}, {0, radius}, 1);
  AppendArc(outline, inner.low, {-radius, 0}, 1);
  AppendArc(outline, {inner.high.x, inner.low.y}, {0, -radius}, 1);
  return outline;
}

// Goes up the right side, round the end, and back along the right side of the reversed line. Each
// pass skips its first point, because the other pass's cap ends there. The line needs two points
// or more.
Outline Ribbon(const Outline& line, float width) {
  Outline outline;
  const auto appendRightSide = [&](const Outline& points) {
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
      outline.push_back(points[i] + RightOf(points[i - 1], points[i + 1]) * (width / 2));
    AppendArc(outline, points[last], RightOf(points[last - 1], points[last]) * (width / 2), 2);
  };
  appendRightSide(line);
  appendRightSide({line.rbegin(), line.rend()});
  return outline;
}

Outline Widened(const Outline& polygon, float distance) {
  const std::size_t count = polygon.size();
  float area = 0;
  // Twice the signed area: positive for an anticlockwise polygon, whose outside is on the right. A
  // clockwise one flips the shift below.
  for (std::size_t i = 0; i < count; ++i) area += Cross(polygon[i], polygon[(i + 1) % count]);
  Outline widened;
  for (std::size_t i = 0; i < count; ++i) {
    const vec2 right =
        RightOf(polygon[(i + count - 1) % count], polygon[i]) + RightOf(polygon[i], polygon[(i + 1) % count]);
    // The corner itself moves by `distance`, so the edges move less: at a square's corner a
    // distance of 1 shifts them by about 0.71.
    widened.push_back(polygon[i] + glm::normalize(right) * std::copysign(distance, area));
  }
  return widened;
}

bool Encloses(const Outline& polygon, vec2 point) {
  bool inside = false;
  vec2 from = polygon.back();
  for (const vec2 to : polygon) {
    // Counts the edges that a ray towards greater x crosses. Having > on one side only makes a
    // corner at the ray's height count once, not twice, where the outline passes through it.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y))
      inside = !inside;
    from = to;
  }
  return inside;
}

bool CrossesItself(const Outline& polygon) {
  const auto parts = [](vec2 from, vec2 to, vec2 a, vec2 b) {
    // Strictly on opposite sides; the small margin keeps touching ends and rounding from counting
    // as a crossing.
    return Cross(to - from, a - from) * Cross(to - from, b - from) < -1e-9f;
  };
  for (std::size_t i = 0; i + 1 < polygon.size(); ++i) {
    // Neighbouring edges share a corner and are skipped. The last edge also meets the first, but
    // there a product is zero, so it does not count.
    for (std::size_t j = i + 2; j < polygon.size(); ++j) {
      const vec2 next = polygon[(j + 1) % polygon.size()];
      if (parts(polygon[i], polygon[i + 1], polygon[j], next) &&
          parts(polygon[j], next, polygon[i], polygon[i + 1]))
        return true;
    }
  }
  return false;
}

vec2 Turned(vec2 vector, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace content
