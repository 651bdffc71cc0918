/*
 * Splits the way to the map into a state that loads and a state that lasts while the player is
 * there. The first shows the overlay and the second hides it; the first loads the lobby's assets
 * and the second releases them when it is left. Both must be given the same asset loader, because
 * it releases only what it holds itself.
 */
#pragma once

#include "app/preload_lists.h"
#include "core/messages/message_broker.h"
#include "core/scenes/loader_overlay.h"
#include "core/scenes/scene_loader.h"
#include "core/states/game_state_machine.h"
#include "game/episode/finish/complete_progress.h"
#include "game/flow/game_states.h"
#include "windows/windows_service.h"

namespace app {

/// Loads the lobby behind the overlay.
class LobbyPreloadSceneState final : public core::IPayloadedGameState<game::flow::LobbyScenePayload> {
 public:
  LobbyPreloadSceneState(core::ISceneLoader& sceneLoader, ILobbyAssetsLoader& lobbyAssets,
                         core::ILoaderOverlayService& overlay, core::IGameStateMachine& machine,
                         windows::IWindowsService& windows,
                         game::episode::IEpisodeCompleteProgressHandlerFacade& completion,
                         engine::Engine& engine)
      : _sceneLoader(sceneLoader),
        _lobbyAssets(lobbyAssets),
        _overlay(overlay),
        _machine(machine),
        _windows(windows),
        _completion(completion),
        _engine(engine) {}

  // Starts the loading and does not wait for it; the change to LobbySceneState comes from
  // EnterAsync.
  void Enter(game::flow::LobbyScenePayload payload) override;
  // Releases nothing, since the assets just loaded are needed by the state that follows.
  void Exit() override {}
  /// Shows the overlay afresh.
  void FixOverlayConflictWithHud();

 private:
  runtime::Task<> EnterAsync(game::flow::LobbyScenePayload payload);

  core::ISceneLoader& _sceneLoader;
  ILobbyAssetsLoader& _lobbyAssets;
  core::ILoaderOverlayService& _overlay;
  core::IGameStateMachine& _machine;
  windows::IWindowsService& _windows;
  game::episode::IEpisodeCompleteProgressHandlerFacade& _completion;
  // StartLoading runs the steps in this engine's project scope, which does not depend on the scene
  // being replaced, and reports their errors to it.
  engine::Engine& _engine;
};

/// The player is on the map.
class LobbySceneState final : public core::IPayloadedGameState<game::flow::LobbyScenePayload> {
 public:
  LobbySceneState(ILobbyAssetsLoader& lobbyAssets, core::IMessageBrokerService& broker,
                  core::ILoaderOverlayService& overlay, engine::SceneManager& scenes)
      : _lobbyAssets(lobbyAssets), _broker(broker), _overlay(overlay), _scenes(scenes) {}

  void Enter(game::flow::LobbyScenePayload payload) override;
  void Exit() override { _lobbyAssets.ReleaseAll(); }

 private:
  ILobbyAssetsLoader& _lobbyAssets;
  core::IMessageBrokerService& _broker;
  core::ILoaderOverlayService& _overlay;
  // Asked for the active container at each entry, as every load of the lobby brings a new scene.
  engine::SceneManager& _scenes;
};

}  // namespace app
