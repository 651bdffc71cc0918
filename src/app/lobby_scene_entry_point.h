/*
 * Declares the lobby's entry point, which is both a coroutine run after the scene has loaded and a
 * receiver of the message about an unlocked season. It owns none of its collaborators, so they
 * must outlive it. Work that it does not await goes to the task scope it was given.
 */
#pragma once

#include <string>

#include "assets/assets_provider.h"
#include "core/messages/message_receiver.h"
#include "engine/scene/instantiator.h"
#include "game/camera/camera_clamp.h"
#include "game/dialogues/dialogue_launcher.h"
#include "game/flow/game_states.h"
#include "game/flow/tutorial_launchers.h"
#include "game/lobby/messages.h"
#include "game/lobby/pins_setup.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

namespace app {

/// Sets the lobby up, and opens a season on its map when one is bought.
class LobbySceneEntryPoint final : public core::MessageReceiver<game::lobby::MessageSeasonUnlocked> {
 public:
  LobbySceneEntryPoint(assets::IAssetsProvider& assets, engine::Instantiator& instantiator,
                       game::camera::ICameraClamp& cameraClamp, game::dialogues::IDialogueLauncher& dialogues,
                       game::lobby::IPinsSetup& pins, game::flow::ITutorialLobbyLauncher& tutorials,
                       core::IMessageBrokerService& broker, windows::ITouchLocker& touchLocker,
                       windows::IWindowsService& windows, runtime::TaskScope& tasks);

  /// Once for each load of the scene, in the scene's scope.
  runtime::Task<> RunScene(game::flow::LobbyScenePayload payload);

 private:
  // Only starts the work; the sender does not wait for the region to open.
  void OnReceive(const game::lobby::MessageSeasonUnlocked& message) override;
  // Needs the lobby's assets loaded, and also limits the camera to the new map.
  void CreateMap();
  // Takes the id by value: a coroutine keeps its parameters, while a reference into the message
  // could dangle after the first wait.
  runtime::Task<> HandleUnlockedSeason(std::string seasonId);

  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  game::camera::ICameraClamp& _cameraClamp;
  game::dialogues::IDialogueLauncher& _dialogues;
  game::lobby::IPinsSetup& _pins;
  game::flow::ITutorialLobbyLauncher& _tutorials;
  windows::ITouchLocker& _touchLocker;
  windows::IWindowsService& _windows;
  runtime::TaskScope& _tasks;
};

}  // namespace app
