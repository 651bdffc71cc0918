#pragma once

#include <concepts>

#include "engine/scene/node.h"
#include "runtime/tween.h"

// Tweens of nodes and components. Each belongs to `owner` and stops silently when its target is gone.
namespace engine {

class Camera;
class RectTransform;
class Tinted;

/// Tweens what `get` reads and `set` writes on `target`.
template <class Target, class Get, class Set, class Value>
runtime::Tween TweenProperty(runtime::TaskScope& owner, Target& target, Get get, Set set, Value end,
                             float duration) {
  const runtime::Ref<Target> ref(target);
  return runtime::TweenValue(
             owner, [ref, get]() -> Value { return std::invoke(get, *ref); }, end, duration,
             [ref, set](Value value) { std::invoke(set, *ref, value); })
      .SetTarget(target);
}

/// In the world.
runtime::Tween TweenMove(runtime::TaskScope& owner, Node& node, Vec2 end, float duration);
runtime::Tween TweenLocalMove(runtime::TaskScope& owner, Node& node, Vec2 end, float duration);
runtime::Tween TweenAnchoredPosition(runtime::TaskScope& owner, RectTransform& rect, Vec2 end,
                                     float duration);
runtime::Tween TweenScale(runtime::TaskScope& owner, Node& node, Vec2 end, float duration);
runtime::Tween TweenColor(runtime::TaskScope& owner, Tinted& visual, Color end, float duration);
runtime::Tween TweenOrthographicSize(runtime::TaskScope& owner, Camera& camera, float end, float duration);

/// For a sprite, an image, a text or a canvas group.
template <std::derived_from<Component> Target>
runtime::Tween TweenFade(runtime::TaskScope& owner, Target& target, float endAlpha, float duration) {
  return TweenProperty(owner, target, &Target::Alpha, &Target::SetAlpha, endAlpha, duration);
}

}  // namespace engine
