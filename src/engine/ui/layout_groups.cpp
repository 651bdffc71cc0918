/*
 * Measures and places children in a row, a column or a grid. PreferredSize says what the children
 * would take, which a fitter on the same node can turn into the rectangle's size; Arrange then
 * distributes the room that is really there. Both walk the children through ForEachChild, so they
 * count the same ones in the same order. The linear group treats its own direction and the cross
 * axis separately, while the grid uses one formula for both.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/scene/settings.h"

namespace engine {
namespace {

// Negative weights count as 0, which keeps the sum of weights from cancelling out.
float WeightOf(const Node& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element && element->IsEnabled() ? std::max(element->Flexible(), 0.f) : 0;
}

}  // namespace

void LinearLayoutGroup::Describe(Settings& setting) {
  LayoutGroup::Describe(setting);
  setting("Spacing", _spacing);
  setting("StretchChildren", _stretchChildren);
}

float LinearLayoutGroup::PreferredSize(Axis axis) const {
  float size = 0;
  float gap = 0;
  ForEachChild([&](const Node& child) {
    const bool stretched = axis == _direction ? WeightOf(child) > 0 : _stretchChildren;
    const float own = stretched ? NeededSize(child, axis) : NaturalSize(child, axis);
    // Sizes add up along the direction, and the largest counts across it. The exchange yields no
    // gap before the first child: sizes 30 and 40 with spacing 5 give 30 + 5 + 40 = 75.
    size = axis == _direction ? size + std::exchange(gap, _spacing) + own : std::max(size, own);
  });
  return size + GetPadding().Total()[axis];
}

void LinearLayoutGroup::Arrange(Axis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong() {
  // Starts one spacing short because each child adds one, leaving gaps only between children.
  float taken = -_spacing;
  float weights = 0;
  ForEachChild([&](const Node& child) {
    const float weight = WeightOf(child);
    weights += weight;
    taken += _spacing + (weight > 0 ? 0 : NaturalSize(child, _direction));
  });
  // Room 220, spacing 10, a fixed child of 50 and weights 1 and 2: 70 is taken, 150 is shared, and
  // the flexible children get 50 and 100. If the fixed ones overflow, the flexible ones shrink to
  // 0.
  const float shared = weights > 0 ? std::max(Room(_direction) - taken, 0.f) : 0;

  // Alignment shows only when nothing is shared out; otherwise the children normally fill the
  // room.
  float start = AlignedStart(_direction, taken + shared);
  ForEachChild([&](Node& child) {
    const float weight = WeightOf(child);
    const float size = weight > 0 ? shared * weight / weights : NaturalSize(child, _direction);
    Place(child, _direction, start, size);
    start += size + _spacing;
  });
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
  ForEachChild([&](Node& child) {
    const float size = _stretchChildren ? Room(axis) : NaturalSize(child, axis);
    Place(child, axis, AlignedStart(axis, size), size);
  });
}

void GridLayoutGroup::Describe(Settings& setting) {
  LayoutGroup::Describe(setting);
  setting("CellSize", _cellSize);
  setting("Spacing", _spacing);
  setting("Columns", _columns);
}

int GridLayoutGroup::CellCount() const {
  int count = 0;
  ForEachChild([&](const Node&) { ++count; });
  return count;
}

// At least 1, since Rows and Arrange divide by it.
int GridLayoutGroup::Columns() const {
  constexpr float kSlack = 0.01f;
  if (_columns > 0) return _columns;
  const float pitch = std::max(_cellSize.x + _spacing.x, 1.f);
  // A row has one gap fewer than cells, hence the added spacing: room 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3. The slack keeps rounding errors from losing a column that just
  // fits.
  return std::max(1, static_cast<int>((Room(kHorizontal) + _spacing.x + kSlack) / pitch));
}

// Three cells of 100 with spacing 10 span 3 * 110 - 10 = 320. Without cells it is 0, not a
// negative spacing.
float GridLayoutGroup::Span(Axis axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
  // Without a fixed column count the preferred width is that of a single row, whereas the height
  // follows the columns that fit the present width.
  const int widest = _columns > 0 ? std::min(_columns, CellCount()) : CellCount();
  return Span(axis, axis == kHorizontal ? widest : Rows()) + GetPadding().Total()[axis];
}

void GridLayoutGroup::Arrange(Axis axis) {
  const int count = CellCount();
  const int columns = Columns();
  const int rows = Rows();
  int index = 0;
  ForEachChild([&](Node& child) {
    const int row = index / columns;
    // Seven cells in three columns leave 7 - 2 * 3 = 1 for the last row, which is aligned by that
    // width. Vertically, all rows are aligned as one block.
    const int cells = axis == kHorizontal ? std::min(columns, count - row * columns) : rows;
    const auto before = static_cast<float>(axis == kHorizontal ? index % columns : row);
    Place(child, axis, AlignedStart(axis, Span(axis, cells)) + before * (_cellSize + _spacing)[axis],
          _cellSize[axis]);
    ++index;
  });
}

}  // namespace engine
