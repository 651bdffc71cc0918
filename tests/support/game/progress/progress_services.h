#pragma once

#include "core/states/game_state_machine.h"
#include "game/flow/game_states.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/core/core_services.h"

// The real progress services on any rig. Install them before `Engine().Start()`, next to
// `InstallCore<game::progress::GameProgressUserData, ...>(rig)`.
namespace support {

/// A small world of its own, as the tables of seasons, narrative episodes and tasks and the episode counts:
///
///   seasons   "Farm"  10 normal and 5 unique scenes; free
///             "Coast" 3 normal and no unique scenes; 100 coins
///             both: stars at 100, 200, 400, 700 and 1000 points; a standard episode pays 10 coins at
///             0 stars and from then on 20 coins and a hint
///   story     "1" Farm 1 (50 coins), "2" Farm 2 (60 coins), "3" Coast 1 (70 coins); for each ID the
///             dialogues "start_ID" and "finish_ID" and the task "task_ID", given by "Grandpa"
void InstallSmallWorld(EngineRig& rig);

/// `ItemsInstaller` and the stars' set-up. With `EpisodeCoreInstaller` this is all that is missing.
void InstallItemsAndStars(EngineRig& rig);
/// The same with `EpisodeProgressInstaller`.
void InstallProgress(EngineRig& rig);

game::progress::GameProgressUserModel& SavedProgress(EngineRig& rig);

/// Stands in for a state of app/ and keeps the payloads it was entered with.
template <class Payload>
class RecordingState final : public core::IPayloadedGameState<Payload> {
 public:
  void Enter(Payload payload) override { entered.push_back(std::move(payload)); }
  void Exit() override {}

  std::vector<Payload> entered;
};

/// A real state machine that knows the two states which features enter.
struct RecordedFlow {
  RecordedFlow();

  RecordingState<game::flow::GameScenePayload> game;
  RecordingState<game::flow::LobbyScenePayload> lobby;
  core::GameStateMachine machine;
};

/// Binds `IGameStateMachine`; the result lives as long as the project's container.
RecordedFlow& InstallRecordedFlow(EngineRig& rig);

}  // namespace support
