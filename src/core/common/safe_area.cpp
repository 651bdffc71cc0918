/*
 * Anchors the node's rectangle to the safe part of the screen. `OnInit` makes sure that there is a
 * rectangle and calls `Refresh`, which passes the area on to `ApplySafeArea` only when it or the
 * screen size has changed. `Simulated` stands apart from this and computes an area from a table of
 * fractions.
 */
#include "core/common/safe_area.h"

#include "engine/scene/settings.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace engine;

/// In fractions of the screen.
struct NormalizedArea {
  Vec2 position;
  Vec2 size;
};

/// Portrait, then landscape, in the order of `SimDevice`.
constexpr NormalizedArea kSimulatedAreas[][2] = {
    {{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
    {{{0, 0.0418719f}, {1, 0.9039409f}}, {{0.0541872f, 0.056f}, {0.8916256f, 0.944f}}},
    {{{0, 0.0379464f}, {1, 0.9129464f}}, {{0.0491071f, 0.0507246f}, {0.9017857f, 0.9492754f}}},
    {{{0, 0}, {1, 0.9422297f}}, {{0, 0}, {0.9422297f, 1}}},
    {{{0, 0}, {1, 0.9422297f}}, {{0.0577703f, 0}, {0.9422297f, 1}}},
};

}  // namespace

Bounds SafeArea::Simulated(SimDevice device, Vec2 screenSize) {
  // A square screen counts as landscape. The device is used directly as the row, so a new
  // `SimDevice` value needs a row of its own.
  const NormalizedArea& area = kSimulatedAreas[static_cast<int>(device)][screenSize.y > screenSize.x ? 0 : 1];
  // The table holds a corner and a size, while `Bounds` takes two corners. In the fourth row, a
  // portrait screen of 1000 by 2000 gives (0, 0) to about (1000, 1884).
  return {area.position * screenSize, (area.position + area.size) * screenSize};
}

void SafeArea::Describe(Settings& setting) {
  setting("ConformX", _conformX);
  setting("ConformY", _conformY);
  setting("Logging", _logging);
}

void SafeArea::OnInit() {
  if (GetNode().FindRect()) return Refresh();
  runtime::LogError("Cannot apply the safe area: no rectangle found on {}", GetNode().Name());
  SetEnabled(false);
  GetNode().Destroy();
}

void SafeArea::Refresh() {
  const Screen& screen = Resolve<Screen>();
  if (screen.SafeArea() == _lastSafeArea && screen.size == _lastScreenSize) return;
  _lastSafeArea = screen.SafeArea();
  _lastScreenSize = screen.size;
  ApplySafeArea(_lastSafeArea, _lastScreenSize);
}

void SafeArea::ApplySafeArea(Bounds area, Vec2 screenSize) {
  // An axis that does not conform spans the whole screen, while the other keeps its safe limits.
  if (!_conformX) area = {{0, area.min.y}, {screenSize.x, area.max.y}};
  if (!_conformY) area = {{area.min.x, 0}, {area.max.x, screenSize.y}};
  // Anchors are fractions, so pixels are divided by the screen size: y from 100 to 1900 on a
  // height of 2000 gives 0.05 and 0.95.
  GetNode().Rect().SetAnchors(area.min / screenSize, area.max / screenSize);
  if (!_logging) return;
  runtime::LogDebug("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                    GetNode().Name(), area.min.x, area.min.y, area.Size().x, area.Size().y, screenSize.x,
                    screenSize.y);
}

}  // namespace core
