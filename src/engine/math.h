#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

// The world is flat: positions and scales have x and y alone, and y points up.
namespace engine {

using Vec2 = glm::vec2;

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An axis-aligned rectangle.
struct Bounds {
  Vec2 min{0};
  Vec2 max{0};

  static Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Extents() const { return Size() / 2.f; }
  /// (0, 0) is the lower left corner, (1, 1) the upper right.
  Vec2 At(Vec2 normalized) const { return min + Size() * normalized; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Bounds& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Intersection(const Bounds& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// Maps points of one space into another: the images of the two unit vectors and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  /// The smallest upright box around the mapped one.
  Bounds Box(const Bounds& box) const;
  /// For a flattened space, a map of everything to the origin.
  Affine Inverse() const;

  /// `inner` first, then `outer`.
  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
  }
};

/// One step of a critically damped spring from `current` to `target`, never overshooting.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine
