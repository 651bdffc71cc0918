#pragma once

#include "engine/screen.h"
#include "game/camera/providers.h"

namespace game::camera {

/// What the settings window can change. Each scene starts from these values; nothing is saved.
struct CameraTuning {
  /// Orthographic size for each pixel by which a pinch changes.
  float ZoomLerpSpeed = 0.015f;
  /// These two tune a mover without a glide; see `CameraMoveInstaller::kReadsDragTuning`.
  float MoveSpeed = 0.75f;
  float MoveInertia = 2;
  /// How far a fling carries.
  float InertiaMultiplier = 4;
  /// The share of a glide's speed that is left after each frame.
  float InertiaDecayRate = 0.95f;

  friend bool operator==(const CameraTuning&, const CameraTuning&) = default;
};

class ICameraSettings {
 public:
  virtual ~ICameraSettings() = default;
  virtual CameraTuning& Tuning() = 0;
  virtual float MinCameraSize() const = 0;
  /// The largest size at which the map still fills the screen above the bottom panel.
  virtual float MaxCameraSize() const = 0;
};

class CameraSettings final : public ICameraSettings {
 public:
  CameraSettings(const IHudPanelsPercentageProvider& hud, const engine::Screen& screen)
      : _hud(hud), _screen(screen) {}

  CameraTuning& Tuning() override { return _tuning; }
  float MinCameraSize() const override;
  float MaxCameraSize() const override;
  float MaxCameraSizeByWidth() const;
  float MaxCameraSizeByHeight() const;

 private:
  const IHudPanelsPercentageProvider& _hud;
  const engine::Screen& _screen;
  CameraTuning _tuning;
};

}  // namespace game::camera
