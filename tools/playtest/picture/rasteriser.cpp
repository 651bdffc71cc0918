#include "playtest/picture/rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

namespace playtest {
namespace {

using namespace engine;
using platform::Pixels;

constexpr int kChannels = 4;
constexpr float kFull = 255;
/// Corners snap to this fraction of a pixel, so that the test for "inside" is exact and neighbouring
/// triangles neither overlap nor leave a gap.
constexpr int64_t kSubpixels = 256;
/// In pixels; keeps that test within 64 bits.
constexpr float kFarthestCorner = 1 << 21;

using Point = glm::vec<2, int64_t>;

/// Whole pixels, the maximum excluded.
struct Area {
  glm::ivec2 min;
  glm::ivec2 max;
};

Point CentreOf(int64_t x, int y) { return Point(x, y) * kSubpixels + kSubpixels / 2; }

glm::vec4 ToVector(Rgba color) { return {color.r, color.g, color.b, color.a}; }

uint8_t* PixelAt(Pixels& picture, int64_t x, int y) {
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * kChannels];
}

glm::vec4 Sample(const Pixels& texture, Vec2 uv) {
  const glm::ivec2 last(texture.width - 1, texture.height - 1);
  const Vec2 at = glm::clamp(uv * Vec2(texture.width, texture.height) - .5f, Vec2(0), Vec2(last));
  const glm::ivec2 low(at);
  const glm::ivec2 high = glm::min(low + 1, last);
  const Vec2 share = at - Vec2(low);
  const auto texel = [&](int x, int y) {
    const uint8_t* bytes = &texture.rgba[(static_cast<size_t>(y) * texture.width + x) * kChannels];
    return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]);
  };
  return glm::mix(glm::mix(texel(low.x, low.y), texel(high.x, low.y), share.x),
                  glm::mix(texel(low.x, high.y), texel(high.x, high.y), share.x), share.y);
}

void Blend(uint8_t* pixel, glm::vec4 color) {
  const float alpha = color.a / kFull;
  if (alpha <= 0) return;
  for (int i = 0; i < 3; ++i)
    pixel[i] = static_cast<uint8_t>(glm::mix(static_cast<float>(pixel[i]), color[i], alpha) + .5f);
}

/// A side of a triangle whose inside is where `Distance` is positive.
struct Edge {
  /// Twice the area of the triangle that `point` makes with it.
  int64_t Distance(Point point) const {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }
  /// A centre exactly on a side belongs to the triangle below it or to its right.
  int64_t LeastInside() const { return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1; }

  /// Narrows the pixels from `first` up to `end` of a row to those that are inside.
  void Cut(int y, int64_t& first, int64_t& end) const {
    const int64_t atZero = Distance(CentreOf(0, y)) - LeastInside();
    const int64_t perPixel = (from.y - to.y) * kSubpixels;
    if (atZero < 0 && perPixel <= 0)
      end = first;
    else if (perPixel < 0)
      end = std::min(end, atZero / -perPixel + 1);
    else if (atZero < 0)
      first = std::max(first, (perPixel - 1 - atZero) / perPixel);
  }

  Point from;
  Point to;
};

void FillTriangle(Pixels& picture, const Area& clip, const Pixels* texture, std::array<Vertex, 3> corners) {
  std::array<Point, 3> points;
  for (int i = 0; i < 3; ++i) {
    if (!glm::all(glm::lessThan(glm::abs(corners[i].position), Vec2(kFarthestCorner)))) return;
    points[i] = glm::round(corners[i].position * static_cast<float>(kSubpixels));
  }
  const int64_t area = Edge{points[0], points[1]}.Distance(points[2]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(points[1], points[2]);
    std::swap(corners[1], corners[2]);
  }
  // Edge i faces corner i, so its distance is that corner's weight.
  const Edge edges[] = {{points[1], points[2]}, {points[2], points[0]}, {points[0], points[1]}};
  const float perArea = 1 / static_cast<float>(std::abs(area));
  const auto [top, bottom] =
      std::minmax({points[0].y / kSubpixels, points[1].y / kSubpixels, points[2].y / kSubpixels});
  const auto interpolate = [](auto a, auto b, auto c, Vec2 weights) {
    return a + (b - a) * weights.x + (c - a) * weights.y;
  };

  for (int y = std::max(clip.min.y, static_cast<int>(top)); y < clip.max.y && y <= bottom; ++y) {
    int64_t first = clip.min.x;
    int64_t end = clip.max.x;
    for (const Edge& edge : edges) edge.Cut(y, first, end);
    for (int64_t x = first; x < end; ++x) {
      const Point centre = CentreOf(x, y);
      const Vec2 weights = Vec2(edges[1].Distance(centre), edges[2].Distance(centre)) * perArea;
      glm::vec4 color = interpolate(ToVector(corners[0].color), ToVector(corners[1].color),
                                    ToVector(corners[2].color), weights);
      if (texture)
        color *=
            Sample(*texture, interpolate(corners[0].uv, corners[1].uv, corners[2].uv, weights)) * (1 / kFull);
      Blend(PixelAt(picture, x, y), color);
    }
  }
}

}  // namespace

Pixels Rasterise(const DrawList& list, glm::ivec2 size, const TextureSource& textures) {
  Pixels picture{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * kChannels, 255)};
  const glm::vec4 background = ToVector(Rgba::From(list.Background().WithAlpha(1)));
  for (size_t at = 0; at < picture.rgba.size(); at += kChannels) Blend(&picture.rgba[at], background);

  const Bounds whole{Vec2(0), size};
  for (const DrawBatch& batch : list.Batches()) {
    const Bounds visible = whole.Intersection(batch.clip.value_or(whole));
    const Area clip{glm::round(visible.min), glm::round(visible.max)};
    const Pixels* texture = batch.texture ? &textures(*batch.texture) : nullptr;
    const auto corner = [&](size_t index) { return batch.vertices[batch.indices[index]]; };
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3)
      FillTriangle(picture, clip, texture, {corner(i), corner(i + 1), corner(i + 2)});
  }
  return picture;
}

}  // namespace playtest
