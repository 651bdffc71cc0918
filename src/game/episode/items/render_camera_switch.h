#pragma once

#include "engine/draw/layers.h"
#include "engine/math.h"
#include "game/camera/providers.h"

namespace game::episode {

/// Tells what keeps a thing's place and size on screen as the HUD camera takes it over from the main one.
class IRenderCameraSwitchDataProvider {
 public:
  struct Result {
    engine::Vec2 Position{0};
    engine::Vec2 Scale{1};
    engine::RenderLayer LayerMaskName = engine::RenderLayer::UI;
  };

  virtual ~IRenderCameraSwitchDataProvider() = default;
  virtual Result GetHudCameraResult(engine::Vec2 position, engine::Vec2 scale) const = 0;
};

class RenderCameraSwitchDataProvider final : public IRenderCameraSwitchDataProvider {
 public:
  explicit RenderCameraSwitchDataProvider(camera::ICamerasProvider& cameras) : _cameras(cameras) {}

  Result GetHudCameraResult(engine::Vec2 position, engine::Vec2 scale) const override;

 private:
  camera::ICamerasProvider& _cameras;
};

}  // namespace game::episode
