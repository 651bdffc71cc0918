/*
 * Maps world units to screen pixels from the node's position, the half-height and the screen size,
 * all read afresh on each call.
 */
#include "engine/world/camera.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/settings.h"

namespace engine {

void Camera::Describe(Settings& setting) {
  setting("Size", _size);
  setting("Depth", _depth);
  setting("Layers", _layers);
  setting("Background", _background);
}

float Camera::Aspect() const { return GetEngine().GetScreen().Aspect(); }

bool Camera::Sees(RenderLayer layer) const { return std::ranges::find(_layers, layer) != _layers.end(); }

Affine Camera::WorldToScreen() const {
  const Vec2 screen = GetEngine().GetScreen().size;
  // The view is 2 * _size units high: size 5 on a 1000-pixel screen gives 100 pixels a unit.
  const float pixelsPerUnit = screen.y / (2 * _size);
  return Affine::From(screen / 2.f - GetNode().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace engine
