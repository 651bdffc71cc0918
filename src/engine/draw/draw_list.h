#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/ports/textures.h"

namespace engine {

struct Rgba {
  static Rgba From(Color color);
  uint8_t r, g, b, a;
};

/// `position` is in the picture's pixels, from the top left.
struct Vertex {
  Vec2 position;
  Rgba color;
  Vec2 uv;
};

/// One draw call: triangles blended by their straight alpha.
struct DrawBatch {
  /// None: the vertices' colours alone.
  const ITexture* texture = nullptr;
  std::optional<Bounds> clip;
  /// Around all its triangles.
  Bounds area;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// A frame's triangles, back to front. It keeps its memory from frame to frame.
class DrawList {
 public:
  Color Background() const { return _background; }
  std::span<const DrawBatch> Batches() const { return {_batches.data(), _count}; }

  void Reset(Color background);
  /// The batch for triangles that lie within `area`: an earlier one where nothing drawn since is in the way.
  DrawBatch& BatchFor(const ITexture* texture, const std::optional<Bounds>& clip, const Bounds& area);

 private:
  Color _background;
  std::vector<DrawBatch> _batches;
  size_t _count = 0;
};

}  // namespace engine
