/*
 * Fills the lobby's container with the camera services, built on the camera that the scene's
 * settings name, then with the entry point, the pins, the dialogues and the tutorials.
 */
#include "app/lobby_installer.h"

#include "app/lobby_scene_entry_point.h"
#include "engine/scene/settings.h"
#include "engine/world/camera.h"
#include "game/camera/installers.h"
#include "game/dialogues/installers.h"
#include "game/lobby/pins_setup.h"
#include "game/tutorials/installers.h"

namespace app {

using namespace game;

void LobbyInstaller::Describe(engine::Settings& setting) { setting("MainCamera", _mainCamera); }

void LobbyInstaller::InstallBindings(runtime::Container& container) {
  container.Install<camera::CameraInstallerLobby>(*_mainCamera);
  // Bound under its own class, because LobbySceneState resolves it by that type.
  container.Bind<LobbySceneEntryPoint>();
  container.Install<lobby::PinsSetupInstaller>();
  container.Install<dialogues::DialoguesInstaller>();
  container.Install<tutorials::TutorialInstallerLobby>();
}

}  // namespace app
