#pragma once

#include "app/preload_lists.h"
#include "core/scenes/loader_overlay.h"
#include "core/scenes/scene_loader.h"
#include "core/states/game_state_machine.h"
#include "game/flow/game_states.h"

namespace app {

/// Loads an episode behind the overlay, and takes that down once the episode is set up.
class GameScenePreloadState final : public core::IPayloadedGameState<game::flow::GameScenePayload> {
 public:
  GameScenePreloadState(core::ISceneLoader& sceneLoader, IGameAssetsLoader& gameAssets,
                        core::ILoaderOverlayService& overlay, core::IGameStateMachine& machine,
                        engine::Engine& engine)
      : _sceneLoader(sceneLoader),
        _gameAssets(gameAssets),
        _overlay(overlay),
        _machine(machine),
        _engine(engine) {}

  void Enter(game::flow::GameScenePayload payload) override;
  void Exit() override {}

 private:
  runtime::Task<> EnterAsync(game::flow::GameScenePayload payload);

  core::ISceneLoader& _sceneLoader;
  IGameAssetsLoader& _gameAssets;
  core::ILoaderOverlayService& _overlay;
  core::IGameStateMachine& _machine;
  engine::Engine& _engine;
};

/// The player is in an episode. Nothing of the episode acts once this state has been left.
class GameSceneState final : public core::IPayloadedGameState<game::flow::GameScenePayload> {
 public:
  GameSceneState(IGameAssetsLoader& gameAssets, engine::SceneManager& scenes)
      : _gameAssets(gameAssets), _scenes(scenes) {}

  void Enter(game::flow::GameScenePayload payload) override;
  void Exit() override;

 private:
  IGameAssetsLoader& _gameAssets;
  engine::SceneManager& _scenes;
};

}  // namespace app
