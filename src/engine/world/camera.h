#pragma once

#include <vector>

#include "engine/draw/layers.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the whole screen, centred on its node. Deeper cameras draw later.
class Camera final : public Component {
 public:
  /// Half the view's height in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  float Aspect() const;
  int Depth() const { return _depth; }
  Color Background() const { return _background; }
  bool Sees(RenderLayer layer) const;

  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }

 private:
  void Describe(Settings& setting) override;

  float _size = 5;
  int _depth = 0;
  std::vector<RenderLayer> _layers{RenderLayer::Default, RenderLayer::UI};
  Color _background = Color::Black();
};

}  // namespace engine
