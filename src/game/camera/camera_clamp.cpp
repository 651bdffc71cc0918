/*
 * Limits the camera's centre so that the view's edges stay within the map, with extra room below
 * for the bottom panel. The same calculation serves callers planning a move or zoom and the
 * correction after each frame.
 */
#include "game/camera/camera_clamp.h"

#include "engine/scene/node.h"
#include "game/camera/episode_size.h"

namespace game::camera {

using engine::Vec2;

CameraClamp::CameraClamp(const ICamerasProvider& cameras, const IHudPanelsPercentageProvider& hud)
    : _cameras(cameras),
      _hud(hud),
      _map(engine::Bounds::Around(Vec2(0), EpisodeStaticUtils::EpisodeStandardSize)) {}

Vec2 CameraClamp::ClampCamera(Vec2 targetPosition) const {
  return ClampCamera(targetPosition, _cameras.MainCamera().OrthographicSize());
}

Vec2 CameraClamp::ClampCamera(Vec2 targetPosition, float orthographicSizeDesired) const {
  const Vec2 halfView = Vec2(_cameras.MainCamera().Aspect(), 1) * orthographicSizeDesired;
  // At a size of 5 and a panel share of 0.2 this is 2 units, so on a map from -10 to 10 the
  // centre's y may go from -7 to 5.
  const Vec2 behindPanel(0, 2 * halfView.y * _hud.BottomHudPanelWithUnsafeAreaHeightPercentage());
  // On a map smaller than the view the lower limits win.
  return glm::max(glm::min(targetPosition, _map.max - halfView), _map.min + halfView - behindPanel);
}

void CameraClamp::PostFrameTick() {
  if (!_isAutoClampEnabled) return;
  engine::Node& camera = _cameras.MainCamera().GetNode();
  camera.SetPosition(ClampCamera(camera.Position()));
}

}  // namespace game::camera
