#pragma once

#include <string>

#include "game/tutorials/steps.h"

namespace core {
class IMessageBrokerService;
}
namespace game::camera {
class ICameraMove;
class ICameraZoom;
}  // namespace game::camera
namespace game::episode {
class IEpisodeItemsProvider;
class IRenderCameraSwitchDataProvider;
}  // namespace game::episode

namespace game::tutorials {

/// The steps by which a tutorial has the player tap something in the episode's picture. Points are in the
/// main camera's world.
class Spotlight {
 public:
  Spotlight(ITutorialViewRootController& overlay, windows::ITouchLocker& touchLocker,
            camera::ICameraMove& cameraMove, camera::ICameraZoom& cameraZoom, camera::HudFacade& hud,
            const episode::IRenderCameraSwitchDataProvider& cameraSwitch,
            const episode::IEpisodeItemsProvider& items, core::IMessageBrokerService& broker);

  /// The camera's moves and zoom, and the HUD: a button that showed in the hole would open its window under
  /// the darkening, where it cannot be closed.
  Hold LockScene();
  /// Touches are locked on the way.
  runtime::Task<> FlyTo(engine::Vec2 point);
  void CutHole(engine::Vec2 point, float scaleFactor);
  bool IsInHole(engine::Vec2 point) const;
  /// The hand on the point, and the text above the hole.
  void AskForTap(engine::Vec2 point, const std::string& text);
  /// Of any item.
  runtime::Task<> NextFind();
  /// Keeps touches away while the found item flies to its goal.
  runtime::Task<> PauseAfterFind();

 private:
  engine::Vec2 HudPoint(engine::Vec2 point) const;

  ITutorialViewRootController& _overlay;
  windows::ITouchLocker& _touchLocker;
  camera::ICameraMove& _cameraMove;
  camera::ICameraZoom& _cameraZoom;
  runtime::Ref<camera::HudFacade> _hud;
  const episode::IRenderCameraSwitchDataProvider& _cameraSwitch;
  const episode::IEpisodeItemsProvider& _items;
  core::IMessageBrokerService& _broker;
};

}  // namespace game::tutorials
