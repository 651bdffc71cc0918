/*
 * Holds up play until the player zooms: camera moves, the HUD and the items are locked, while an
 * overlay shows a text and a spreading hand at the centre of the HUD camera. The first zoom by the
 * user closes the overlay. The locks are const holds, so they last through the pause that follows
 * and are released when Execute ends.
 */
#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "game/camera/camera_move.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/hud_facade.h"
#include "game/camera/providers.h"
#include "game/episode/items/items_locker.h"
#include "game/tutorials/gameplay/gameplay_tutorials.h"
#include "game/tutorials/steps.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

constexpr Vec2 kBubbleFromCentre{0, 0.5f};
constexpr float kPauseAfterZoomSeconds = 1;

class TutorialZoom final : public ITutorial<> {
 public:
  TutorialZoom(camera::HudFacade& hud, camera::ICameraMove& cameraMove, camera::ICamerasProvider& cameras,
               ITutorialViewRootController& overlay, camera::ICameraZoom& cameraZoom,
               episode::IItemsLocker& itemsLocker)
      : _hud(hud),
        _cameraMove(cameraMove),
        _cameras(cameras),
        _overlay(overlay),
        _cameraZoom(cameraZoom),
        _itemsLocker(itemsLocker) {}

  Task<Outcome> Execute() override {
    // Unlike Spotlight::LockScene, this leaves _cameraZoom unlocked: with the zoom locked, the
    // wait below could not end.
    const Hold moves = Lock(_cameraMove);
    const Hold hud = LockHud(*_hud);
    const Hold items = Lock(_itemsLocker);

    Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/true);
    // Taken from the camera's node, so hand and text follow wherever that camera stands. With the
    // centre at (2, 1), the hand is shown at (2, 1) and the bubble's bottom centre at (2, 1.5),
    // which leaves room between them.
    const Vec2 centre = _cameras.HudCamera().GetNode().Position();
    _overlay.ShowDescription(TutorialTexts::Zoom, centre + kBubbleFromCentre, PivotType::BottomCenter,
                             /*hideArrow=*/false, /*withTapAnywhereText=*/false);
    _overlay.ShowHandAt(centre, kHandAngle, HandAnimation::Spread);

    co_await First(_cameraZoom.UserZoomed());
    LogDebug("[Zoomed");
    // Disposed by hand ahead of the pause, so that the player sees the zoomed picture without the
    // darkening.
    overlay.Dispose();
    co_await Delay(kPauseAfterZoomSeconds);
    co_return Outcome::Passed;
  }

 private:
  Ref<camera::HudFacade> _hud;
  camera::ICameraMove& _cameraMove;
  camera::ICamerasProvider& _cameras;
  ITutorialViewRootController& _overlay;
  camera::ICameraZoom& _cameraZoom;
  episode::IItemsLocker& _itemsLocker;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialZoom(Container& scene) { return scene.Create<TutorialZoom>(); }

}  // namespace game::tutorials
