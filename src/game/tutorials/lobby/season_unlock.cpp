/*
 * Walks the player from a season's lock on the map to the purchase button in the window behind it.
 * `Execute` sets the stage, hands hooks to the lock's presenter and then sleeps in `Finished`;
 * from there the window drives everything through the three `OnWindow...` methods. Holds that must
 * last until the end are locals of the coroutine, while those let go when the window begins to
 * open are fields.
 */
#include "engine/scene/node.h"
#include "game/lobby/season_locker_presenter.h"
#include "game/lobby/window_season_unlock.h"
#include "game/tutorials/lobby/lobby_tutorials.h"
#include "game/tutorials/lobby/map_focus.h"
#include "game/tutorials/lobby/window_guide.h"
#include "runtime/container.h"
#include "windows/controls/text_views.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;
using lobby::SeasonLockerPresenter;
using lobby::WindowSeasonUnlock;

constexpr Vec2 kHandOnLock{1, 0.5f};
constexpr Vec2 kHandOnPurchase{0.8f, 0.5f};

class TutorialSeasonUnlock final : public ITutorial<SeasonUnlockPayload>,
                                   public WindowGuide<WindowSeasonUnlock> {
 public:
  using Payload = SeasonUnlockPayload;

  TutorialSeasonUnlock(ITutorialViewRootController& overlay, MapFocus& focus)
      : _overlay(overlay), _focus(focus) {}

  Task<Outcome> Execute(Payload payload) override {
    SeasonLockerPresenter& locker = payload.SeasonLockerPresenter;
    // Buying is the only way out of the window, so a player short of coins has to earn them first.
    if (!locker.CanAfford()) co_return Outcome::StillDue;

    // A field and not a local, because `OnWindowBeginOpening` releases it while `Execute` is still
    // suspended.
    _cameraLocks = _focus.LockCamera();
    const Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    Node& lockImage = locker.View().LockImageView->GetNode();
    co_await _focus.BringIntoView(lockImage);

    _highlight = Highlight(lockImage);
    PointAt(_overlay, lockImage, kHandOnLock);
    // Handed over only after the camera has settled and the hand is in place. Being the last
    // local, it is released first: the presenter loses its hooks before the overlay's hold goes.
    const Hold hooks = HandHooksTo(Ref<SeasonLockerPresenter>(&locker, lockImage),
                                   &SeasonLockerPresenter::AddTutorialWindowOpenPayload,
                                   /*disableClose=*/true);
    co_return co_await Finished();
  }

 private:
  void OnWindowBeginOpening() override {
    _overlay.HideDarken();
    _overlay.HideHand();
    _highlight.Dispose();
    _cameraLocks.Dispose();
  }

  void OnWindowOpened(WindowSeasonUnlock& window) override {
    PointAt(_overlay, window.Button->GetNode(), kHandOnPurchase);
  }

  // With closing disabled, a closing window means that the season was bought. `Finish` destroys
  // this object, so no field may be touched after it.
  void OnWindowBeginClosing() override { Finish(Outcome::Passed); }

  ITutorialViewRootController& _overlay;
  MapFocus& _focus;
  Hold _cameraLocks;
  Hold _highlight;
};

}  // namespace

std::unique_ptr<ITutorial<SeasonUnlockPayload>> CreateTutorialSeasonUnlock(Container& scene) {
  return scene.Create<TutorialSeasonUnlock>();
}

}  // namespace game::tutorials
