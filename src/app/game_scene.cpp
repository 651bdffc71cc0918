/*
 * Builds the scope of the game scene and sets an episode going in it. The installer fills the
 * scene's container with the HUD, the cameras and the episode's services. The entry point then
 * makes the view and the user model, hands them to the goals and the items, announces the episode,
 * and waits for the timer's introduction before it tries a tutorial.
 */
#include "app/game_scene.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/settings.h"
#include "game/boosters/booster_service.h"
#include "game/camera/hud_facade.h"
#include "game/camera/installers.h"
#include "game/episode/finish/finish_handler.h"
#include "game/episode/goals/all_goals.h"
#include "game/episode/hud/windows_camera_setup.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/items/wrong_marker.h"
#include "game/episode/messages.h"
#include "game/episode/points/points_facade.h"
#include "game/episode/timer/gameplay_pause.h"
#include "game/tutorials/installers.h"

namespace app {

using namespace game;

runtime::Task<> GameSceneEntryPoint::RunScene(flow::IEpisodeSettings settings) {
  // The view has to exist first, since the item configuration for the user model is read from its
  // node.
  const auto view = co_await _viewFactory.Create(settings);
  progress::EpisodeUserModel& userModel =
      _userModelFactory.CreateEpisodeUserModel(settings, progress::EpisodeItemsConfig(view->GetNode()));
  // An episode saved with everything found is completed by the next line, which replaces its items.
  const auto items = userModel.Items;
  _goals.Initialize(settings, userModel);
  // Gets the items as they were before the goals were initialized, not what the user model holds
  // by now.
  _itemsSetup.Initialize(view->GetNode(), items);
  // Sent once goals and items are set up, so receivers find both in place, and ahead of the two
  // waits below, which may take a while.
  _broker.Publish(episode::EpisodeStartedMessage(settings, userModel));
  co_await _timer.TryIntroduceEpisodeTimer(settings, userModel);
  co_await _tutorials.TryLaunch(settings);
}

void GameSceneInstaller::Describe(engine::Settings& setting) {
  // InstallBindings dereferences both cameras, so the scene's content has to name them under these
  // keys.
  setting("mainCamera", _mainCamera);
  setting("hudCamera", _hudCamera);
}

void GameSceneInstaller::InstallBindings(runtime::Container& container) {
  // The HUD is a component of the scene, so it is looked up and bound as an existing instance.
  // Without one the method throws before it has bound anything.
  auto* hud = GetEngine().Scenes().Find<camera::HudFacade>();
  if (!hud) throw std::logic_error("The game scene has no HudFacade");
  container.BindInstance(*hud);

  container.Install<camera::CameraInstaller>(*_mainCamera, *_hudCamera);
  container.Bind<camera::UIRootSceneCameraSetup>().Eager();
  container.Install<episode::WrongMarkerInstaller>();
  container.Install<boosters::BoostersGameInstaller>();
  container.Install<episode::PointsInstaller>();
  container.Install<tutorials::TutorialInstallerGame>();
  container.Install<episode::GoalsPanelInstaller>();
  container.Bind<episode::GameSceneWindowsCameraSetup>().Eager();
  container.Bind<GameSceneEntryPoint>().Eager();
  container.Install<episode::EpisodeItemsInstaller>();
  container.Install<episode::EpisodeTimerInstaller>();
  container.Install<episode::EpisodeFinishInstaller>();
  container.Install<episode::GameplayPauseInstaller>();
  container.Install<episode::ItemBubblesInstaller>();
}

}  // namespace app
