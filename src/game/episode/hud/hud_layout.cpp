/*
 * Fits the HUD to the screen's shape. The goals row works out a common pitch for its cells, which
 * shrinks once they no longer fit at full width. The camera fit enlarges the orthographic size on
 * narrow screens, again on every tick, so a change of shape is followed.
 */
#include "game/episode/hud/hud_layout.h"

#include <algorithm>

#include "engine/scene/settings.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace game::episode {

using namespace engine;

void GoalsRow::Describe(Settings& setting) {
  LayoutGroup::Describe(setting);
  setting("MaxCellWidth", _maxCellWidth);
  setting("Spacing", _spacing);
}

float GoalsRow::CellCount() const {
  float count = 0;
  ForEachChild([&](const Node&) { ++count; });
  return count;
}

float GoalsRow::PreferredSize(Axis axis) const {
  // The last cell has no gap after it: three cells of 160 with a spacing of 10 need 500. With no
  // cells this is -10, which the max below lifts to 0.
  const float cells = axis == kHorizontal ? CellCount() * (_maxCellWidth + _spacing) - _spacing : Room(axis);
  return std::max(cells, 0.f) + GetPadding().Total()[axis];
}

void GoalsRow::Arrange(Axis axis) {
  const float room = Room(axis);
  if (axis == kVertical)
    return ForEachChild([&](Node& cell) { Place(cell, axis, AlignedStart(axis, room), room); });

  const float count = std::max(CellCount(), 1.f);
  // The room gets one extra spacing because the last cell needs none. Four cells in 500 with a
  // spacing of 10 get a pitch of 127.5 and a width of 117.5. A count of at least 1 avoids dividing
  // by zero.
  const float pitch = std::min(_maxCellWidth + _spacing, (room + _spacing) / count);
  float start = AlignedStart(axis, pitch * count - _spacing);
  ForEachChild([&](Node& cell) {
    Place(cell, axis, start, pitch - _spacing);
    start += pitch;
  });
}

void HudCameraFit::Describe(Settings& setting) { setting("ReferenceSize", _referenceSize); }

void HudCameraFit::Tick() {
  constexpr float kReferenceAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  auto& camera = GetNode().RequireComponent<Camera>();
  // Visible width is size times aspect, so the size grows as the aspect shrinks: at half the
  // reference aspect, 7 becomes 14. Wider screens keep 7.
  camera.SetOrthographicSize(_referenceSize * std::max(1.f, kReferenceAspect / camera.Aspect()));
}

}  // namespace game::episode
