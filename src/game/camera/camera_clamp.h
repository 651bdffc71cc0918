#pragma once

#include "engine/math.h"
#include "game/camera/providers.h"
#include "runtime/hooks.h"

namespace game::camera {

/// Keeps the view inside the map. The bottom panel may cover the strip below it.
class ICameraClamp {
 public:
  virtual ~ICameraClamp() = default;
  /// The map is an episode's rectangle until this says otherwise.
  virtual void SetBounds(engine::Bounds bounds) = 0;
  /// The nearest allowed position, at the present size or at another. Neither moves the camera.
  virtual engine::Vec2 ClampCamera(engine::Vec2 targetPosition) const = 0;
  virtual engine::Vec2 ClampCamera(engine::Vec2 targetPosition, float orthographicSizeDesired) const = 0;
  /// Whether the camera is put back inside after every frame; it is at first.
  virtual void SetAutoClampEnabled(bool isEnabled) = 0;
};

class CameraClamp final : public ICameraClamp, public runtime::IPostFrameTickable {
 public:
  CameraClamp(const ICamerasProvider& cameras, const IHudPanelsPercentageProvider& hud);

  void SetBounds(engine::Bounds bounds) override { _map = bounds; }
  engine::Vec2 ClampCamera(engine::Vec2 targetPosition) const override;
  engine::Vec2 ClampCamera(engine::Vec2 targetPosition, float orthographicSizeDesired) const override;
  void SetAutoClampEnabled(bool isEnabled) override { _isAutoClampEnabled = isEnabled; }
  void PostFrameTick() override;

 private:
  const ICamerasProvider& _cameras;
  const IHudPanelsPercentageProvider& _hud;
  engine::Bounds _map;
  bool _isAutoClampEnabled = true;
};

}  // namespace game::camera
