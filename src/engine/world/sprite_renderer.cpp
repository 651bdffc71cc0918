/*
 * Places a sprite's bounds on the node, mirrored when flipped. Painting and world bounds both
 * start from LocalBounds(), so they agree.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/settings.h"

namespace engine {

void SpriteRenderer::Describe(Settings& setting) {
  Tinted::Describe(setting);
  setting("Sprite", _sprite);
  _order.Describe(setting);
  setting("FlipX", _flipX);
}

Bounds SpriteRenderer::WorldBounds() const { return GetNode().ToWorld().Box(LocalBounds()); }

Bounds SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  const Bounds bounds = _sprite->LocalBounds();
  // Mirrors about the pivot, so the ends trade places: x from -1 to 3 becomes -3 to 1.
  return _flipX ? Bounds{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (_sprite) painter.Draw(*_sprite, LocalBounds(), GetColor(), _flipX);
}

void DrawOrderGroup::Describe(Settings& setting) {
  _order.Describe(setting);
  setting("SortAtRoot", _sortAtRoot);
}

}  // namespace engine
