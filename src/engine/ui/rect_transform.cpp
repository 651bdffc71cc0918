/*
 * Keeps a rectangle's anchors, pivot and size delta, and derives its bounds from them. Setters
 * invalidate the node only on a real change, and the resolved size is refreshed when it is next
 * asked for.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/settings.h"

namespace engine {

void RectTransform::Describe(Settings& setting) {
  setting("anchorMin", _anchorMin);
  setting("anchorMax", _anchorMax);
  setting("pivot", _pivot);
  setting("size", _sizeDelta);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
  if (value == std::exchange(field, value)) return;
  GetNode().InvalidateTransform();
  GetNode().InvalidateLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(_anchorMin, min);
  Change(_anchorMax, max);
}

Vec2 RectTransform::AnchoredPosition() const { return GetNode()._position; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Leaves the layout valid, as moving a rectangle changes no size.
  if (position != std::exchange(GetNode()._position, position)) GetNode().InvalidateTransform();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Offsets 10 and 110 with pivot 0.5 give size 100 and position 60.
  SetAnchoredPosition(glm::mix(min, max, _pivot));
}

Vec2 RectTransform::Size() const {
  // Called for its side effect: bringing the transform up to date also refreshes `_size`.
  GetNode().ToWorld();
  return _size;
}

Bounds RectTransform::LocalBounds() const {
  const Vec2 size = Size();
  // The pivot is the origin: size 100 with pivot 0.25 spans -25 to 75.
  return {-size * _pivot, size * (1.f - _pivot)};
}

Bounds RectTransform::WorldBounds() const { return GetNode().ToWorld().Box(LocalBounds()); }

Bounds RectTransform::ParentBounds() const {
  const Node* parent = GetNode().Parent();
  return parent && parent->FindRect() ? parent->Rect().LocalBounds() : Bounds();
}

}  // namespace engine
