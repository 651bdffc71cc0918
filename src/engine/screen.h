#pragma once

#include "engine/math.h"

namespace engine {

/// The picture's size in pixels. Screen points have their origin at the lower left.
struct Screen {
  Vec2 size{1080, 1920};
  /// Strips that cut-outs and rounded corners may hide, at the left and bottom and at the right and top.
  Vec2 unsafeLow{0};
  Vec2 unsafeHigh{0};

  float Aspect() const { return size.x / size.y; }
  Bounds SafeArea() const { return {unsafeLow, size - unsafeHigh}; }
  /// Between a screen point and the picture's pixel, counted from the top left; the same both ways.
  Vec2 Flip(Vec2 point) const { return {point.x, size.y - point.y}; }
};

}  // namespace engine
