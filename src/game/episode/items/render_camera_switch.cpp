/*
 * Carries a placement from the main camera's world to the HUD camera's through the screen point
 * that both share.
 */
#include "game/episode/items/render_camera_switch.h"

#include "engine/world/camera.h"

namespace game::episode {

using namespace engine;

auto RenderCameraSwitchDataProvider::GetHudCameraResult(Vec2 position, Vec2 scale) const -> Result {
  const Camera& main = _cameras.MainCamera();
  const Camera& hud = _cameras.HudCamera();
  // With orthographic sizes of 10 for the main camera and 5 for the HUD one, a scale of 1 becomes
  // 0.5.
  return {hud.ScreenToWorldPoint(main.WorldToScreenPoint(position)),
          scale * (hud.OrthographicSize() / main.OrthographicSize())};
}

}  // namespace game::episode
