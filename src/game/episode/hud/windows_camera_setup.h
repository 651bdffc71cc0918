#pragma once

#include "game/camera/providers.h"
#include "windows/windows_service.h"

namespace game::episode {

/// Bound eagerly in the game scene, it has the windows drawn by the HUD camera.
class GameSceneWindowsCameraSetup {
 public:
  GameSceneWindowsCameraSetup(const camera::ICamerasProvider& cameras, windows::IWindowsService& windows) {
    windows.SetCanvasCamera(&cameras.HudCamera());
  }
};

}  // namespace game::episode
