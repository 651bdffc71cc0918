#pragma once

#include "core/messages/message_broker.h"
#include "engine/scene/component.h"
#include "engine/world/camera.h"
#include "game/episode/goals/goals_model.h"
#include "game/episode/items/episode_view.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/timer/episode_timer.h"
#include "game/flow/episode_settings.h"
#include "game/flow/tutorial_launchers.h"
#include "game/progress/episode_user_model_factory.h"
#include "runtime/task.h"

namespace app {

/// Starts an episode in the freshly loaded scene "Game".
class GameSceneEntryPoint {
 public:
  GameSceneEntryPoint(game::episode::IEpisodeViewFactory& viewFactory,
                      game::progress::IEpisodeUserModelFactory& userModelFactory,
                      game::episode::IEpisodeItemsSetup& itemsSetup, game::episode::IEpisodeGoalsModel& goals,
                      game::episode::IEpisodeTimer& timer, game::flow::ITutorialGamePlayLauncher& tutorials,
                      core::IMessageBrokerService& broker)
      : _viewFactory(viewFactory),
        _userModelFactory(userModelFactory),
        _itemsSetup(itemsSetup),
        _goals(goals),
        _timer(timer),
        _tutorials(tutorials),
        _broker(broker) {}

  /// Once for each loaded scene, in that scene's scope.
  runtime::Task<> RunScene(game::flow::IEpisodeSettings settings);

 private:
  game::episode::IEpisodeViewFactory& _viewFactory;
  game::progress::IEpisodeUserModelFactory& _userModelFactory;
  game::episode::IEpisodeItemsSetup& _itemsSetup;
  game::episode::IEpisodeGoalsModel& _goals;
  game::episode::IEpisodeTimer& _timer;
  game::flow::ITutorialGamePlayLauncher& _tutorials;
  core::IMessageBrokerService& _broker;
};

/// Fills the container of the scene "Game". The order of its bindings is the order of their hooks, and
/// so the order in which the services hear a message.
class GameSceneInstaller final : public engine::Component, public engine::ISceneInstaller {
 public:
  void InstallBindings(runtime::Container& container) override;

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Camera> _mainCamera;
  runtime::Ref<engine::Camera> _hudCamera;
};

}  // namespace app
