#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

// Layouts settle at the end of each frame in which something they read has changed: first all widths,
// then all heights, each from the outermost layout inward.
namespace engine {

/// Settles the layouts on, around and below `node` at once, also while it is inactive.
void ForceLayout(Node& node);

/// Base of the components that size or place rectangles.
class LayoutController : public Component, public ILayoutHook {
 public:
  void UpdateLayout() final;

 protected:
  virtual void Arrange(Axis axis) = 0;

 private:
  friend void ForceLayout(Node& node);
  static void ArrangeSubtree(Node& node, Axis axis);
  static void NoteSettled(Node& node);

  std::optional<uint32_t> _settledRevision;
  Vec2 _settledSize{0};
};

/// Gives its rectangle the width or the height, or both, that the text or the layout group on its node
/// asks for. The rectangle grows away from its pivot.
class ContentSizeFitter final : public LayoutController {
 public:
  /// None along an axis that it leaves alone.
  std::optional<float> FittedSize(Axis axis) const;

 private:
  void Describe(Settings& setting) override;
  void Arrange(Axis axis) override;

  bool _width = false;
  bool _height = false;
  Vec2 _minSize{0};
  /// 0 is no limit.
  Vec2 _maxSize{0};
};

/// Tells the parent's layout group how to treat this node.
class LayoutElement final : public Component {
 public:
  bool IsIgnored() const { return _ignore; }
  /// In a row or column: its weight among the children that share what the others leave. 0 keeps its size.
  float Flexible() const { return _flexible; }

 private:
  void Describe(Settings& setting) override;

  bool _ignore = false;
  float _flexible = 0;
};

/// Base of the layouts that place their node's active children. They take over the children's anchors
/// and positions, and take no notice of scale, so a child may pulse without pushing its neighbours.
class LayoutGroup : public LayoutController, public IContentSize {
 public:
  Alignment ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(Alignment alignment);

 protected:
  void Describe(Settings& setting) override;

  /// Calls `visit(child)` for the children that it places.
  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (size_t index = 0; Node* child = NextChild(index);) visit(*child);
  }
  const Padding& GetPadding() const { return _padding; }
  /// The rectangle's size within the padding.
  float Room(Axis axis) const;
  /// Where content of that size starts, from the left or the top edge.
  float AlignedStart(Axis axis, float size) const;
  static void Place(Node& child, Axis axis, float start, float size);

  /// The size that a child has when nothing stretches it.
  static float NaturalSize(const Node& child, Axis axis);
  /// What a stretched child needs: its present size says nothing, as the group gave it.
  static float NeededSize(const Node& child, Axis axis);

 private:
  Node* NextChild(size_t& index) const;

  Padding _padding;
  Alignment _childAlignment = Alignment::Center;
};

}  // namespace engine
