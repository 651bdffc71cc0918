#pragma once

#include "game/camera/camera_move.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/providers.h"
#include "game/tutorials/steps.h"

namespace game::tutorials {

/// Keeps a pin or a lock of the lobby's map on the screen, and under the hand.
class MapFocus {
 public:
  MapFocus(camera::ICameraMove& cameraMove, camera::ICameraZoom& cameraZoom,
           camera::ICamerasProvider& cameras)
      : _cameraMove(cameraMove), _cameraZoom(cameraZoom), _cameras(cameras) {}

  /// Its moves and its zoom.
  Hold LockCamera();
  /// Ends when the camera is at rest with all of `target` in view. It has to move only when the player
  /// turned the wheel during a dialogue.
  runtime::Task<> BringIntoView(runtime::Ref<engine::Node> target);

 private:
  camera::ICameraMove& _cameraMove;
  camera::ICameraZoom& _cameraZoom;
  camera::ICamerasProvider& _cameras;
};

}  // namespace game::tutorials
