/*
 * Lays out the text bubble for one of three sides and keeps it on the screen. `PlacementOf` is the
 * single table that both the static position helper and `Setup` read, so the bubble's pivot, arrow
 * and gap agree. The order is `Setup`, then placing the node, then `KeepWithin`, which measures
 * the bubble where it stands.
 */
#include "game/tutorials/overlay/description_view.h"

#include <algorithm>
#include <stdexcept>

#include "core/common/node_extensions.h"
#include "engine/scene/settings.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::tutorials {
namespace {

using namespace engine;

/// In world units.
constexpr float kGapToTarget = 0.5f;
/// In canvas units: keeps a sliding arrow off the bubble's round corners.
constexpr float kArrowInset = 130;

struct Placement {
  Vec2 pivot;
  Alignment alignment;
  float arrowX;
  float arrowAngle;
  float verticalShift;
};

Placement PlacementOf(PivotType pivotType) {
  switch (pivotType) {
    case PivotType::TopCenter:
      return {{0.5f, 1}, Alignment::Center, 0, 0, -kGapToTarget};
    case PivotType::MiddleLeft:
      return {{0, 0.5f}, Alignment::Left, DescriptionView::ArrowOffsetLeft, 90, 0};
    case PivotType::BottomCenter:
      return {{0.5f, 0}, Alignment::Center, 0, 180, kGapToTarget};
  }
  // Reached only by a value that is none of the enumerators.
  throw std::out_of_range("pivotType");
}

// The point of the target that the bubble touches mirrors the bubble's pivot: `TopCenter` has
// (0.5, 1), which gives (0.5, 0), the middle of the target's lower edge.
Vec2 GetPivotOpposite(PivotType pivotType) { return Vec2(1) - PlacementOf(pivotType).pivot; }

}  // namespace

Vec2 DescriptionView::WorldPositionDescription(const RectTransform& target, PivotType pivotType) {
  return core::WorldPositionForNormalizedPointInRect(target, GetPivotOpposite(pivotType)) +
         Vec2(0, PlacementOf(pivotType).verticalShift);
}

void DescriptionView::Describe(Settings& setting) {
  setting("Text", Text);
  setting("TapAnywhere", TapAnywhere);
  setting("Arrow", Arrow);
  setting("ArrowBottom", ArrowBottom);
}

void DescriptionView::Setup(const std::string& text, PivotType pivotType, bool hideArrow,
                            bool withTapAnywhereText) {
  const Placement placement = PlacementOf(pivotType);
  _pivotType = pivotType;
  GetNode().Rect().SetPivot(placement.pivot);
  Text->SetText(text);
  Text->SetAlignment(placement.alignment);

  // Anchoring at the pivot's own point ties the arrow to the edge that faces the target, however
  // large the text makes the bubble.
  Arrow->SetAnchors(placement.pivot, placement.pivot);
  Arrow->SetAnchoredPosition({placement.arrowX, 0});
  Arrow->GetNode().SetLocalRotation(placement.arrowAngle);
  // Also undoes the slide that an earlier `KeepWithin` left on the arrow.
  ArrowBottom->SetAnchoredPosition({0, 0});
  const bool pointsDown = pivotType == PivotType::BottomCenter;
  ArrowBottom->GetNode().SetActive(!hideArrow && pointsDown);
  Arrow->GetNode().SetActive(!hideArrow && !pointsDown);

  GetNode().RequireComponent<LayoutGroup>().SetChildAlignment(placement.alignment);
  TapAnywhere->SetActive(withTapAnywhereText);
}

void DescriptionView::KeepWithin(const Bounds& area) {
  Node& node = GetNode();
  // The text may just have changed, and the bounds are right only after a new layout.
  ForceLayout(node);
  const Bounds bubble = node.Rect().WorldBounds();
  // Zero on an axis where the bubble already fits. With an area from -5 to 5 and a bubble from 3
  // to 6, the first term is 0 and the second -1, so the bubble moves left by 1.
  const Vec2 shift = glm::max(area.min - bubble.min, Vec2(0)) + glm::min(area.max - bubble.max, Vec2(0));
  node.SetPosition(node.Position() + shift);
  if (_pivotType == PivotType::MiddleLeft) return;

  // A bubble 600 wide lets the arrow slide 170 to either side; one of 260 or less keeps it in the
  // middle. The lower limit of 0 also keeps the bounds of `clamp` in order.
  const float reach = std::max(node.Rect().Size().x / 2 - kArrowInset, 0.f);
  // The arrow goes back by what the bubble moved, converted from world to canvas units: a shift of
  // -1 at a scale of 0.01 gives +100.
  const Vec2 towardsTarget(std::clamp(-shift.x / node.WorldScale().x, -reach, reach), 0);
  Arrow->SetAnchoredPosition(towardsTarget);
  ArrowBottom->SetAnchoredPosition(towardsTarget);
}

}  // namespace game::tutorials
