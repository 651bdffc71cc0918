/*
 * Sends the state machine to the lobby's preload state with a default payload.
 */
#include "game/episode/hud/back_to_lobby.h"

#include "game/flow/game_states.h"

namespace game::episode {

void ButtonGameBackToLobby::Execute() {
  _stateMachine->Enter<app::LobbyPreloadSceneState>(flow::LobbyScenePayload{});
}

}  // namespace game::episode
