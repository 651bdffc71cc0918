/*
 * Helpers over nodes, rectangles, colours and animators. The fade runs one tween for each sprite
 * and ends when all have finished; the colour and clip lookups answer a miss with a fallback
 * value.
 */
#include "core/common/node_extensions.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/sprite_renderer.h"
#include "runtime/waits.h"

namespace core {

using namespace engine;
using namespace runtime;

Task<> FadeSpriteRenderers(Ref<Node> node, float endAlpha, float duration, CancellationToken token) {
  // The scope lives in the coroutine's frame, so leaving the function, also through cancellation,
  // ends the tweens started in it.
  TaskScope scope(node->GetEngine().Clock());
  std::vector<Task<>> fades;
  for (SpriteRenderer* sprite : node->GetComponentsInChildren<SpriteRenderer>())
    fades.push_back(TweenFade(scope, *sprite, endAlpha, duration).Finished(token));
  co_await WhenAll(std::move(fades));
}

Vec2 WorldPositionForNormalizedPointInRect(const RectTransform& rect, Vec2 point) {
  // The point becomes a local position and then a world one. (0.5, 2) is clamped to (0.5, 1), the
  // middle of the upper edge.
  return rect.GetNode().ToWorld().Point(rect.LocalBounds().At(glm::clamp(point, 0.f, 1.f)));
}

Color ParseHtmlStringToColor(std::string_view text) { return Color::Parse(text).value_or(Color{1, 0, 1, 1}); }

bool HasParameter(const Animator& animator, std::string_view paramName) {
  return animator.HasTrigger(paramName);
}

float CurrentClipDuration(const Animator& animator, int layer) {
  const Animator::Clip* clip = animator.CurrentClip(layer);
  return clip ? clip->length : 0;
}

float ClipDurationByAnimationName(const Animator& animator, std::string_view name) {
  // Where several clips share the name, the first one counts.
  const auto clip = std::ranges::find(animator.Clips(), name, &Animator::Clip::name);
  return clip == animator.Clips().end() ? 0 : clip->length;
}

}  // namespace core
