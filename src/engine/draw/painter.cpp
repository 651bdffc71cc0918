/*
 * Turns rectangles and sprites in a node's space into vertices in the picture's pixels and appends
 * them to batches of the draw list. Draw picks a sprite level and goes through Quad, as does Fill
 * unless there is a hole, when a ring is built around it. Opacity is multiplied in once on either
 * path: in Quad, or in Fill before it calls FillAroundHole.
 */
#include "engine/draw/painter.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

void AddQuadIndices(DrawBatch& batch, int a, int b, int c, int d) {
  batch.indices.insert(batch.indices.end(), {a, b, c, a, c, d});
}

}  // namespace

float Painter::PixelsPerUnit() const {
  // The longer of the two axes' images, so a scale of 2 across and 3 up gives 3.
  return std::sqrt(std::max(glm::dot(_toPicture.x, _toPicture.x), glm::dot(_toPicture.y, _toPicture.y)));
}

void Painter::Quad(const ITexture* texture, const Bounds& area, const Bounds& uv, Color color) {
  color.a *= _alpha;
  if (color.a <= 0) return;
  const Rgba tint = Rgba::From(color);
  DrawBatch& batch = _list.BatchFor(texture, _clip, _toPicture.Box(area));
  // The batch may already hold other quads, so indices count from its present end.
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(),
                        {{_toPicture.Point(area.min), tint, uv.min},
                         {_toPicture.Point({area.max.x, area.min.y}), tint, {uv.max.x, uv.min.y}},
                         {_toPicture.Point(area.max), tint, uv.max},
                         {_toPicture.Point({area.min.x, area.max.y}), tint, {uv.min.x, uv.max.y}}});
  AddQuadIndices(batch, first, first + 1, first + 2, first + 3);
}

void Painter::Draw(const Sprite& sprite, const Bounds& area, Color color, bool flipX) {
  const Vec2 stretch = area.Size() / sprite.size;
  Bounds uv = sprite.LevelFor(PixelsPerUnit() * std::max(stretch.x, stretch.y)).uv;
  if (flipX) std::swap(uv.min.x, uv.max.x);
  Quad(sprite.texture.get(), area, uv, color);
}

void Painter::Fill(const Bounds& area, Color color) {
  if (_hole)
    FillAroundHole(_toPicture.Box(area), color.WithAlpha(color.a * _alpha));
  else
    Quad(nullptr, area, {}, color);
}

// Vertices are stored in the picture's pixels, so the caller maps its points through ToPicture and
// starts its indices at the vertices already there.
DrawBatch& Painter::Triangles(const Bounds& area) {
  return _list.BatchFor(nullptr, _clip, _toPicture.Box(area));
}

void Painter::FillAroundHole(const Bounds& area, Color color) {
  constexpr int kSegments = 64;
  constexpr float kSoftEdge = 0.04f;
  constexpr float kFarthest = 8000;
  // A ring that reaches past the area's farthest corner, cut to the area by clipping.
  const Vec2 center = _hole->Center();
  // For an area from (0, 0) to (100, 100) and a centre at (30, 40), the larger distances are 70
  // and 60, and the corner lies about 92 away.
  const float corner = glm::length(glm::max(glm::abs(area.min - center), glm::abs(area.max - center)));
  // The ring's 64 straight edges dip about 0.1% inside their circle, which the extra 1% makes up
  // for.
  const float reach = std::min(corner * 1.01f, kFarthest) + glm::length(_hole->Extents());
  DrawBatch& batch = _list.BatchFor(nullptr, _clip ? _clip->Intersection(area) : area, area);
  const int first = static_cast<int>(batch.vertices.size());
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 rim = direction * _hole->Extents();
    batch.vertices.push_back({center + rim * (1 - kSoftEdge), Rgba::From(color.WithAlpha(0)), {}});
    batch.vertices.push_back({center + rim, Rgba::From(color), {}});
    batch.vertices.push_back({center + direction * reach, Rgba::From(color), {}});
    const int here = first + 3 * i;
    // The last segment joins the first again: for i = 63 this is `first`.
    const int next = first + 3 * ((i + 1) % kSegments);
    // Band 0 fades in from clear to the full colour at the rim; band 1 is solid from there
    // outwards.
    for (int band = 0; band < 2; ++band)
      AddQuadIndices(batch, here + band, here + band + 1, next + band + 1, next + band);
  }
}

}  // namespace engine
