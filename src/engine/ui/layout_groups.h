#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// A row or a column. Children keep their own size, or that of their `ContentSizeFitter`, unless they
/// are flexible or the group stretches them across itself.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float PreferredSize(Axis axis) const final;

 protected:
  explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

 private:
  void Describe(Settings& setting) final;
  void Arrange(Axis axis) final;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis _direction;
  float _spacing = 0;
  bool _stretchChildren = false;
};

/// Left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// Top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

/// Cells of one size, row by row. Each row is aligned on its own, so a short last one can be centred.
class GridLayoutGroup final : public LayoutGroup {
 public:
  float PreferredSize(Axis axis) const override;

 private:
  void Describe(Settings& setting) override;
  void Arrange(Axis axis) override;
  int CellCount() const;
  int Columns() const;
  int Rows() const { return (CellCount() + Columns() - 1) / Columns(); }
  float Span(Axis axis, int cells) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  /// 0: as many as fit.
  int _columns = 0;
};

}  // namespace engine
