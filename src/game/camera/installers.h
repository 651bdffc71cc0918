#pragma once

#include "game/camera/providers.h"

namespace windows {
class IUIRootFactory;
}

namespace game::camera {

/// The camera of the game scene. The scene also binds its `HudFacade`.
struct CameraInstaller {
  static void InstallBindings(runtime::Container& container, engine::Camera& mainCamera,
                              engine::Camera& hudCamera);
};

/// The camera of the lobby, with its `UIRootSceneCameraSetup`.
struct CameraInstallerLobby {
  static void InstallBindings(runtime::Container& container, engine::Camera& mainCamera);
};

/// Bound eagerly in a scene, it has the persistent UI root drawn by that scene's HUD camera.
class UIRootSceneCameraSetup {
 public:
  UIRootSceneCameraSetup(const ICamerasProvider& cameras, windows::IUIRootFactory& uiRootFactory);
};

}  // namespace game::camera
