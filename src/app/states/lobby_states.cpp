/*
 * Leads to the lobby in two states: the first clears the windows, loads behind the overlay and
 * enters the second, which uncovers the map and starts the scene's entry point.
 */
#include "app/states/lobby_states.h"

#include "app/lobby_scene_entry_point.h"
#include "app/states/loading.h"
#include "engine/scene/scene_manager.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace app {

using namespace game;
using namespace runtime;

void LobbyPreloadSceneState::Enter(flow::LobbyScenePayload payload) {
  StartLoading(_engine, "load the lobby", EnterAsync(payload));
  LogDebug("[State LobbyPreloadSceneState Enter");
}

Task<> LobbyPreloadSceneState::EnterAsync(flow::LobbyScenePayload payload) {
  _windows.ForceCloseAllOpenWindowsImmediately();
  _overlay.Show();
  // Comes before the loading, which reads the player's progress to choose the spoken task.
  _completion.TryForceFinishPendingStandardEpisode();
  co_await WhenAll(_lobbyAssets.LoadAssets(), _sceneLoader.LoadScene("Lobby"));
  co_await NextFrame();
  _machine.Enter<LobbySceneState>(payload);
}

void LobbyPreloadSceneState::FixOverlayConflictWithHud() {
  _overlay.Hide();
  _overlay.Show();
}

void LobbySceneState::Enter(flow::LobbyScenePayload payload) {
  Container& scene = _scenes.ActiveContainer();
  // Resolved before LobbyEntered is published, so the entry point already exists when receivers
  // react to it.
  auto& entryPoint = scene.Resolve<LobbySceneEntryPoint>();
  _overlay.Hide();
  _broker.Publish(flow::LobbyEntered());
  scene.Tasks().Start(entryPoint.RunScene(payload));
}

}  // namespace app
