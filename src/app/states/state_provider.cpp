/*
 * Tells the base provider which state comes first and which states exist. A new state needs its
 * own line in `RegisterStates`, and the start state has to be among them.
 */
#include "app/states/state_provider.h"

#include "app/states/episode_states.h"
#include "app/states/lobby_states.h"
#include "app/states/start_up_states.h"

namespace app {

runtime::TypeId GameStateProvider::StartStateType() const { return runtime::TypeId::Of<BootstrapState>(); }

void GameStateProvider::RegisterStates() {
  RegisterState<BootstrapState>();
  RegisterState<LoadProgressState>();
  RegisterState<LobbyPreloadSceneState>();
  RegisterState<LobbySceneState>();
  RegisterState<GameScenePreloadState>();
  RegisterState<GameSceneState>();
}

}  // namespace app
