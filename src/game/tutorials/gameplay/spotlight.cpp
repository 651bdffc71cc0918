/*
 * Implements the steps shared by tutorials that guide a tap in the scene: lock, fly, cut a hole,
 * ask, wait for the find and pause. Callers pass scene points, and HudPoint converts them for the
 * overlay. The order matters: a hole is cut after the flight, because the converted point holds
 * only while the camera stands still, and AskForTap and IsInHole read the mask rectangle that
 * CutHole has set.
 */
#include "game/tutorials/gameplay/spotlight.h"

#include "core/messages/message_broker.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_move.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/hud_facade.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/items/render_camera_switch.h"
#include "game/episode/messages.h"
#include "game/progress/items/episode_items_user_model.h"
#include "runtime/waits.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kFlightSeconds = 0.5f;
constexpr float kPauseAfterFindSeconds = 1;
/// In the HUD camera's world: the finger leaves the thing in sight.
constexpr Vec2 kHandFromTarget{0.23f, 0};

}  // namespace

Spotlight::Spotlight(ITutorialViewRootController& overlay, windows::ITouchLocker& touchLocker,
                     camera::ICameraMove& cameraMove, camera::ICameraZoom& cameraZoom, camera::HudFacade& hud,
                     const episode::IRenderCameraSwitchDataProvider& cameraSwitch,
                     const episode::IEpisodeItemsProvider& items, core::IMessageBrokerService& broker)
    : _overlay(overlay),
      _touchLocker(touchLocker),
      _cameraMove(cameraMove),
      _cameraZoom(cameraZoom),
      _hud(hud),
      _cameraSwitch(cameraSwitch),
      _items(items),
      _broker(broker) {}

Hold Spotlight::LockScene() {
  // Both joins two holds into one, so the nesting ties all three locks to the single Hold
  // returned. The caller must keep it: if it is dropped, the scene is unlocked at once.
  return Hold::Both(Hold::Both(Lock(_cameraMove), Lock(_cameraZoom)), LockHud(*_hud));
}

Task<> Spotlight::FlyTo(Vec2 point) {
  // Lives until the coroutine ends, so it covers the extra frame after the flight too.
  const Hold touches = LockTouches(_touchLocker);
  co_await _cameraMove.ForceMove(point, kFlightSeconds);
  // The clamp has the last word on where the camera stands.
  co_await NextFrame();
}

void Spotlight::CutHole(Vec2 point, float scaleFactor) {
  _overlay.ShowDarkenWithMask(HudPoint(point), scaleFactor);
}

bool Spotlight::IsInHole(Vec2 point) const {
  const Bounds hole = _overlay.MaskRectangle().WorldBounds();
  // The hole is treated as a circle with the mask's x extent as its radius. With an extent of 1.5,
  // a point 1.4 from the centre is inside, and one exactly 1.5 away is not.
  return glm::distance(HudPoint(point), hole.Center()) < hole.Extents().x;
}

void Spotlight::AskForTap(Vec2 point, const std::string& text) {
  // A target at (1, 2) in the HUD camera's world puts the hand at (1.23, 2).
  _overlay.ShowHandAt(HudPoint(point) + kHandFromTarget, kHandAngle, HandAnimation::Tap);
  DescribeAbove(_overlay, text, _overlay.MaskRectangle());
}

Task<> Spotlight::NextFind() { co_await First(_broker.Receive<episode::EpisodeItemFoundMessage>()); }

Task<> Spotlight::PauseAfterFind() {
  // After the last find the lock is the finish's, and unlocking would cut its span short.
  if (_items.EpisodeItemsUserModel().AllItemsFound()) co_return;
  const Hold touches = LockTouches(_touchLocker);
  co_await Delay(kPauseAfterFindSeconds);
}

Vec2 Spotlight::HudPoint(Vec2 point) const {
  return _cameraSwitch.GetHudCameraResult(point, Vec2(1)).Position;
}

}  // namespace game::tutorials
