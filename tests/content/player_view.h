#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"
#include "support/app/player.h"

namespace content_check {

/// The real camera and HUD on one screen, at their most cramped: the clock runs and every booster has its
/// button. The zoom is the one that an episode starts with, since a beginner has not learnt to change it.
class PlayerView {
 public:
  explicit PlayerView(const engine::Screen& screen);

  /// "1080x1920".
  const std::string& Name() const { return _name; }
  engine::Vec2 StartPosition() const { return _startPosition; }
  /// Whether a box of the episode's world is whole on the screen and clear of the HUD before any drag.
  bool ShowsAtStart(const engine::Bounds& box) const { return Shows(box, _startPosition); }
  /// The same anywhere the clamp lets the camera go.
  bool CanShow(const engine::Bounds& box) const;
  /// The length in the episode's world that one unit of a screen canvas covers.
  float WorldPerCanvasUnit() const { return _worldPerCanvasUnit; }

 private:
  bool Shows(const engine::Bounds& box, engine::Vec2 cameraPosition) const;

  std::unique_ptr<support::Player> _player;
  std::string _name;
  engine::Vec2 _startPosition{0};
  float _worldPerCanvasUnit = 0;
  /// These two in the episode's units, from the camera's position.
  engine::Bounds _screen;
  std::vector<engine::Bounds> _hud;
};

/// A phone, a tall phone with cut-outs, and a tablet.
std::vector<PlayerView> CommonViews();

}  // namespace content_check
