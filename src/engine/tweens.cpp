/*
 * Each function hands TweenProperty a getter and setter pair of its target, along with the end
 * value and duration. The pair decides the space or property that is animated.
 */
#include "engine/tweens.h"

#include "engine/draw/visual.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"

namespace engine {

using runtime::TaskScope;
using runtime::Tween;

// `end` is a point in the world, so it stays put when the parent moves meanwhile; the end of
// TweenLocalMove goes along with the parent.
Tween TweenMove(TaskScope& owner, Node& node, Vec2 end, float duration) {
  return TweenProperty(owner, node, &Node::Position, &Node::SetPosition, end, duration);
}

Tween TweenLocalMove(TaskScope& owner, Node& node, Vec2 end, float duration) {
  return TweenProperty(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}

Tween TweenAnchoredPosition(TaskScope& owner, RectTransform& rect, Vec2 end, float duration) {
  return TweenProperty(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                       end, duration);
}

Tween TweenScale(TaskScope& owner, Node& node, Vec2 end, float duration) {
  return TweenProperty(owner, node, &Node::LocalScale, &Node::SetLocalScale, end, duration);
}

// A Color includes alpha, so the opacity moves to that of `end` too. Pass the current alpha to
// leave it alone.
Tween TweenColor(TaskScope& owner, Tinted& visual, Color end, float duration) {
  return TweenProperty(owner, visual, &Tinted::GetColor, &Tinted::SetColor, end, duration);
}

Tween TweenOrthographicSize(TaskScope& owner, Camera& camera, float end, float duration) {
  return TweenProperty(owner, camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, end, duration);
}

}  // namespace engine
