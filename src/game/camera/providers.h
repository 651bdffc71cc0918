#pragma once

#include "engine/world/camera.h"
#include "runtime/ref.h"

// What the camera's workers know of their scene.
namespace game::camera {

/// In the lobby both are the same camera.
class ICamerasProvider {
 public:
  virtual ~ICamerasProvider() = default;
  virtual engine::Camera& MainCamera() const = 0;
  virtual engine::Camera& HudCamera() const = 0;
};

class CamerasProvider final : public ICamerasProvider {
 public:
  CamerasProvider(engine::Camera& mainCamera, engine::Camera& hudCamera)
      : _main(mainCamera), _hud(hudCamera) {}

  engine::Camera& MainCamera() const override { return *_main; }
  engine::Camera& HudCamera() const override { return *_hud; }

 private:
  runtime::Ref<engine::Camera> _main;
  runtime::Ref<engine::Camera> _hud;
};

/// True while a pointer that went down on the map is held.
class IMapIsTouchedProvider {
 public:
  virtual ~IMapIsTouchedProvider() = default;
  virtual bool IsMapTouched() const = 0;
  virtual void SetMapTouched(bool isTouched) = 0;
};

class MapIsTouchedProvider final : public IMapIsTouchedProvider {
 public:
  bool IsMapTouched() const override { return _isTouched; }
  void SetMapTouched(bool isTouched) override { _isTouched = isTouched; }

 private:
  bool _isTouched = false;
};

/// How much of the screen's height the HUD covers, as fractions: 0.25 is a quarter.
class IHudPanelsPercentageProvider {
 public:
  virtual ~IHudPanelsPercentageProvider() = default;
  virtual float TopHudPanelWithUnsafeAreaHeightPercentage() const = 0;
  virtual float BottomHudPanelWithUnsafeAreaHeightPercentage() const = 0;
};

class HudPanelsPercentageProviderLobby final : public IHudPanelsPercentageProvider {
 public:
  float TopHudPanelWithUnsafeAreaHeightPercentage() const override { return 0; }
  float BottomHudPanelWithUnsafeAreaHeightPercentage() const override { return 0; }
};

}  // namespace game::camera
