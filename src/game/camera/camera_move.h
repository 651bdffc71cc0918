#pragma once

#include "engine/math.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::camera {

/// The main camera's position: the map follows one finger and glides on when it lets go.
class ICameraMove {
 public:
  virtual ~ICameraMove() = default;
  /// The player cannot drag meanwhile. Cancelling stops it where it is, without an error.
  virtual runtime::Task<> ForceMove(engine::Vec2 targetPosition, float duration,
                                    runtime::CancellationToken token = {}) = 0;
  /// Either way a glide stops at once.
  virtual void SetLocked(bool isLocked) = 0;
};

/// Run by the camera's installers.
struct CameraMoveInstaller {
  static void InstallBindings(runtime::Container& container);

  /// Whether the mover it binds reads `CameraTuning::MoveSpeed` and `MoveInertia`. The one it binds
  /// follows the finger exactly and then glides, so it reads neither.
  static constexpr bool kReadsDragTuning = false;
};

}  // namespace game::camera
