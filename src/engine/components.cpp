/*
 * Tells a registry which component classes the engine itself supplies, in groups: things in the
 * world, canvases and masks, widgets, and layout. It keeps no state and only adds to the registry
 * that it is given. A new engine component needs its header included here and its class named in
 * one of the lists.
 */
#include "engine/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"
#include "engine/world/animator.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/shape_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Animator, BoxCollider, Camera, DrawOrderGroup, ShapeRenderer, SpriteRenderer>();
  registry.Add<Canvas, CanvasGroup, HoleMask, RectMask>();
  registry.Add<Button, Image, ScrollRect, Slider, Text, Toggle, Typewriter>();
  registry
      .Add<ContentSizeFitter, GridLayoutGroup, HorizontalLayoutGroup, LayoutElement, VerticalLayoutGroup>();
}

}  // namespace engine
