/*
 * Takes the player into an episode and out again. The preload state loads the scene and the assets
 * side by side behind the overlay, then passes the payload to GameSceneState, which runs the entry
 * point.
 */
#include "app/states/episode_states.h"

#include "app/game_scene.h"
#include "app/states/loading.h"
#include "engine/scene/scene_manager.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace app {
namespace {

using namespace game;
using namespace runtime;

constexpr double kSettlingSeconds = 0.2;

}  // namespace

void GameScenePreloadState::Enter(flow::GameScenePayload payload) {
  StartLoading(_engine, "load the episode", EnterAsync(std::move(payload)));
  LogDebug("[State GameScenePreloadState Enter");
}

Task<> GameScenePreloadState::EnterAsync(flow::GameScenePayload payload) {
  _overlay.Show();
  co_await WhenAll(_sceneLoader.LoadScene("Game"), _gameAssets.Preload(payload.EpisodeSettings));
  co_await NextFrame();
  co_await Delay(kSettlingSeconds);
  // Entered before the overlay is hidden, so the setting up begins out of sight.
  _machine.Enter<GameSceneState>(std::move(payload));
  _overlay.Hide();
}

void GameSceneState::Enter(flow::GameScenePayload payload) {
  Container& scene = _scenes.ActiveContainer();
  // Started in the scene's own task scope, not the project's, so the episode's work is tied to its
  // scene.
  scene.Tasks().Start(scene.Resolve<GameSceneEntryPoint>().RunScene(std::move(payload.EpisodeSettings)));
}

void GameSceneState::Exit() {
  // The scene stays loaded for a few more frames, in which its clock could still run out and pay.
  _scenes.RetireActiveScene();
  // Follows the retiring, so the scene has stopped acting when its assets are let go.
  _gameAssets.ReleaseAll();
  LogDebug("[State GameSceneState Exit");
}

}  // namespace app
