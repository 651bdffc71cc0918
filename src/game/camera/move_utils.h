#pragma once

#include "engine/ports/device.h"

namespace game::camera {

struct MoveUtils {
  /// A phone is played with fingers even when a mouse is attached.
  static bool CanUseMouse(const engine::IDevice& device) {
    return device.System() == engine::OperatingSystem::Desktop && device.HasMouse();
  }
};

}  // namespace game::camera
