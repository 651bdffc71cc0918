#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its node a UI rectangle. The anchors are fractions of the parent's rectangle; the size is
/// their span plus `SizeDelta`; the pivot, a fraction of this rectangle, is the node's origin.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }

  /// The lower left corner from the minimum anchor, and the upper right from the maximum anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const;
  /// Keeps the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  Bounds LocalBounds() const;
  Bounds WorldBounds() const;

 private:
  friend class Node;

  void Describe(Settings& setting) override;
  void Change(Vec2& field, Vec2 value);
  Bounds ParentBounds() const;
  Vec2 AnchorSpan() const { return ParentBounds().Size() * (_anchorMax - _anchorMin); }
  Vec2 AnchorPoint() const { return ParentBounds().At(glm::mix(_anchorMin, _anchorMax, _pivot)); }
  void RefreshSize() { _size = AnchorSpan() + _sizeDelta; }

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100};
  /// Kept fresh together with the node's transform.
  Vec2 _size{100};
};

}  // namespace engine
