/*
 * Settles rectangles by walking a node's subtree twice, first for widths and then for heights.
 * ForceLayout climbs to the outermost controller, runs ArrangeSubtree per axis, then lets
 * NoteSettled store the layout revision and size that UpdateLayout later compares to skip needless
 * work. On each node the fitter runs before the group, because the group divides the size that the
 * fitter has just set. LayoutGroup supplies the measuring, aligning and placing steps on which
 * concrete groups build.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Null when the component is missing and also when it is disabled, so callers treat both alike.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// A disabled group still measures, so that switching it off does not collapse what is fitted to it.
float ContentSize(const Node& node, Axis axis) {
  const auto* content = node.GetComponent<IContentSize>();
  return content ? content->PreferredSize(axis) : 0;
}

// None when there is no enabled fitter, or when the fitter leaves this axis alone.
std::optional<float> FittedSizeOf(const Node& node, Axis axis) {
  const auto* fitter = Enabled<ContentSizeFitter>(node);
  return fitter ? fitter->FittedSize(axis) : std::nullopt;
}

// Both NextChild and ContentSizeFitter::Arrange ask this, so a child that its group skips is still
// sized by its own fitter. A disabled LayoutElement cannot exclude its node.
bool IsPlaceable(const Node& node) {
  const auto* element = Enabled<LayoutElement>(node);
  return node.IsActive() && node.FindRect() && !node.IsBeingDestroyed() && !(element && element->IsIgnored());
}

}  // namespace

void ForceLayout(Node& node) {
  Node* outermost = &node;
  // Ancestors without a controller do not stop the climb, so one further up is still found. An
  // inactive starting node is laid out from itself.
  for (Node* above = &node; above->IsActive() && above->Parent();) {
    above = above->Parent();
    if (above->GetComponent<LayoutController>()) outermost = above;
  }
  LayoutController::ArrangeSubtree(*outermost, kHorizontal);
  // Heights come second because a preferred height is measured for the present width.
  LayoutController::ArrangeSubtree(*outermost, kVertical);
  // Noted only after both passes, since placing rectangles itself invalidates the layout.
  LayoutController::NoteSettled(*outermost);
}

void LayoutController::UpdateLayout() {
  Node& node = GetNode();
  if (!node.FindRect()) return;
  // The size is compared too: a rectangle with stretched anchors resizes with its parent although
  // none of its own fields change. The revision starts empty, so the first call lays out.
  if (_settledRevision != node.LayoutRevision() || _settledSize != node.Rect().Size()) ForceLayout(node);
}

// Parents go before children, whose sizes may derive from the parent's through anchors or a group.
void LayoutController::ArrangeSubtree(Node& node, Axis axis) {
  if (node.FindRect()) {
    // Called through the base class, as the fitter's own override of Arrange is private.
    if (LayoutController* fitter = Enabled<ContentSizeFitter>(node)) fitter->Arrange(axis);
    if (LayoutController* group = Enabled<LayoutGroup>(node)) group->Arrange(axis);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (node.Child(i).IsActive()) ArrangeSubtree(node.Child(i), axis);
}

void LayoutController::NoteSettled(Node& node) {
  const std::array<LayoutController*, 2> controllers{Enabled<ContentSizeFitter>(node),
                                                     Enabled<LayoutGroup>(node)};
  for (LayoutController* controller : controllers) {
    if (!controller || !node.FindRect()) continue;
    controller->_settledRevision = node.LayoutRevision();
    controller->_settledSize = node.Rect().Size();
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (node.Child(i).IsActive()) NoteSettled(node.Child(i));
}

void ContentSizeFitter::Describe(Settings& setting) {
  setting("Width", _width);
  setting("Height", _height);
  setting("MinSize", _minSize);
  setting("MaxSize", _maxSize);
}

// The maximum is applied last and so wins over the minimum: content 30, minimum 50 and maximum 40
// give 40.
std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
  if (!(axis == kHorizontal ? _width : _height)) return std::nullopt;
  const float size = std::max(ContentSize(GetNode(), axis), _minSize[axis]);
  return _maxSize[axis] > 0 ? std::min(size, _maxSize[axis]) : size;
}

void ContentSizeFitter::Arrange(Axis axis) {
  Node& node = GetNode();
  // A group has the last word on its children's size, and has asked this fitter already.
  if (node.Parent() && Enabled<LayoutGroup>(*node.Parent()) && IsPlaceable(node)) return;
  if (const std::optional<float> fitted = FittedSize(axis)) {
    // SetSize takes both axes, so the other one is handed back at its present value.
    Vec2 size = node.Rect().Size();
    size[axis] = *fitted;
    node.Rect().SetSize(size);
  }
}

void LayoutElement::Describe(Settings& setting) {
  setting("Ignore", _ignore);
  setting("Flexible", _flexible);
}

void LayoutGroup::Describe(Settings& setting) {
  setting("Padding", _padding);
  setting("ChildAlignment", _childAlignment);
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
  if (alignment != std::exchange(_childAlignment, alignment)) GetNode().InvalidateLayout();
}

// `index` is the caller's cursor. It moves past the returned child, so the next call resumes
// behind it; null marks the end.
Node* LayoutGroup::NextChild(size_t& index) const {
  while (index < GetNode().ChildCount())
    if (Node& child = GetNode().Child(index++); IsPlaceable(child)) return &child;
  return nullptr;
}

// Negative when the padding is larger than the rectangle.
float LayoutGroup::Room(Axis axis) const { return (GetNode().Rect().Size() - _padding.Total())[axis]; }

// With left padding 10, room 200, size 50 and centring, the start is 10 + 150 * 0.5 = 85. Content
// larger than the room makes the spare negative, so centred content overhangs both sides equally.
float LayoutGroup::AlignedStart(Axis axis, float size) const {
  return _padding.TopLeft()[axis] + (Room(axis) - size) * ShareBefore(_childAlignment)[axis];
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float size) {
  constexpr Vec2 kTopLeft{0, 1};
  RectTransform& rect = child.Rect();
  // Read before the anchors change, because the resolved size includes the anchors' span. Once
  // both anchors coincide, the size delta is the whole size.
  Vec2 newSize = rect.Size();
  newSize[axis] = size;
  Vec2 position = rect.AnchoredPosition();
  // Y points up while `start` counts down from the top. For start 10, size 40 and pivot 0.5, x
  // becomes 10 + 20 = 30 and y becomes -10 - 40 + 20 = -30.
  position[axis] = (axis == kHorizontal ? start : -start - size) + size * rect.Pivot()[axis];
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetSizeDelta(newSize);
  rect.SetAnchoredPosition(position);
}

float LayoutGroup::NaturalSize(const Node& child, Axis axis) {
  return FittedSizeOf(child, axis).value_or(child.Rect().Size()[axis]);
}

// Zero for a child with neither a fitted size nor measurable content.
float LayoutGroup::NeededSize(const Node& child, Axis axis) {
  const std::optional<float> fitted = FittedSizeOf(child, axis);
  return fitted ? *fitted : ContentSize(child, axis);
}

}  // namespace engine
