#pragma once

#include "engine/draw/visual.h"

namespace engine {

/// Catches touches in a box, at the depth at which its node's sprite is drawn.
class BoxCollider final : public Visual {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  Vec2 Offset() const { return _offset; }
  Bounds WorldBounds() const;

  Bounds LocalBounds() const override { return Bounds::Around(_offset, _size); }
  std::optional<DrawOrder> OwnOrder() const override;
  std::optional<Bounds> TouchBounds() const override { return LocalBounds(); }

 private:
  void Describe(Settings& setting) override;

  Vec2 _size{1};
  Vec2 _offset{0};
};

}  // namespace engine
