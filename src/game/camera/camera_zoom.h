#pragma once

#include "runtime/cancellation.h"
#include "runtime/observable.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::camera {

/// The main camera's size: by the wheel where there is a mouse, else by pinching the map.
class ICameraZoom {
 public:
  virtual ~ICameraZoom() = default;
  /// As the scene set it.
  virtual float InitialCameraSize() const = 0;
  virtual float MinCameraSize() const = 0;
  virtual float MaxCameraSize() const = 0;
  virtual float CurrentOrthographicSize() const = 0;
  /// 2 when things look twice as large as at first.
  virtual float CurrentZoomFactor() const = 0;
  /// In every frame in which the player zooms.
  virtual runtime::Observable<> UserZoomed() const = 0;

  /// While locked the player cannot zoom and the size is not held within its limits.
  virtual void SetLocked(bool isLocked) = 0;
  virtual void ResetZoom() = 0;
  /// The limits apply again once it is over. Cancelling stops it where it is, without an error.
  virtual runtime::Task<> ForceZoomToTarget(float targetOrthographicSize, float duration,
                                            runtime::CancellationToken token = {}) = 0;
};

/// Run by the camera's installers.
struct CameraZoomInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::camera
