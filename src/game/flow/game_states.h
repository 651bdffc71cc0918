#pragma once

#include "core/messages/message.h"
#include "game/flow/episode_settings.h"

// The states live in app/; their names are enough to enter them:
//
//   stateMachine.Enter<app::LobbyPreloadSceneState>(flow::LobbyScenePayload{});
namespace app {
class BootstrapState;
class LoadProgressState;
class LobbyPreloadSceneState;
class LobbySceneState;
class GameScenePreloadState;
class GameSceneState;
}  // namespace app

namespace game::flow {

struct LobbyScenePayload {};

struct GameScenePayload {
  IEpisodeSettings EpisodeSettings;
};

/// The lobby is loaded and about to be set up.
struct LobbyEntered final : core::IMessage {};

}  // namespace game::flow
