#include "engine/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/masks.h"
#include "engine/world/animator.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/shape_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Animator, BoxCollider, Camera, DrawOrderGroup, ShapeRenderer, SpriteRenderer>();
  registry.Add<Canvas, CanvasGroup, HoleMask, RectMask>();
}

}  // namespace engine
