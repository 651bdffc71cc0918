#pragma once

#include <optional>

#include "engine/content/sprite.h"
#include "engine/draw/draw_list.h"
#include "engine/math.h"

namespace engine {

/// Draws for one visual, in its node's space, with the opacity and masks it inherits.
class Painter {
 public:
  /// `clip` and `hole` are in the picture's pixels.
  Painter(DrawList& list, const Affine& toPicture, float alpha, const std::optional<Bounds>& clip,
          const std::optional<Bounds>& hole)
      : _list(list), _toPicture(toPicture), _alpha(alpha), _clip(clip), _hole(hole) {}

  const Affine& ToPicture() const { return _toPicture; }
  /// Screen pixels to one unit of the node's space.
  float PixelsPerUnit() const;

  /// `uv.min` belongs to `area.min`.
  void Quad(const ITexture* texture, const Bounds& area, const Bounds& uv, Color color);
  /// The whole sprite stretched over `area`, from the level that suits its size on screen.
  void Draw(const Sprite& sprite, const Bounds& area, Color color, bool flipX = false);
  /// A plain rectangle. This is what a `HoleMask` cuts its hole into.
  void Fill(const Bounds& area, Color color);
  /// For untextured triangles of one's own, within `area` of the node's space.
  DrawBatch& Triangles(const Bounds& area);

 private:
  void FillAroundHole(const Bounds& area, Color color);

  DrawList& _list;
  Affine _toPicture;
  float _alpha;
  const std::optional<Bounds>& _clip;
  const std::optional<Bounds>& _hole;
};

}  // namespace engine
