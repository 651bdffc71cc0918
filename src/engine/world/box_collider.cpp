/*
 * Carries a configured box into world space through its node's transform, and takes its depth from
 * a sprite renderer on the same node.
 */
#include "engine/world/box_collider.h"

#include "engine/scene/settings.h"
#include "engine/world/sprite_renderer.h"

namespace engine {

void BoxCollider::Describe(Settings& setting) {
  setting("Size", _size);
  setting("Offset", _offset);
}

Bounds BoxCollider::WorldBounds() const { return GetNode().ToWorld().Box(LocalBounds()); }

std::optional<DrawOrder> BoxCollider::OwnOrder() const {
  // Without a renderer the box still gets an order, the default one.
  const SpriteRenderer* renderer = GetNode().GetComponent<SpriteRenderer>();
  return renderer ? renderer->Order() : DrawOrder();
}

}  // namespace engine
