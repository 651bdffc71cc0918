#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "game/camera/providers.h"
#include "runtime/hooks.h"

namespace game::camera {

/// On the root of a map: tells the camera that a pointer has gone down on it.
///
/// It looks at the presses instead of handling them, so that a drag may also begin on an item or a
/// decoration of the map, while that press still goes to the item alone.
class TouchProviderView final : public engine::Component, public runtime::ITickable {
 public:
  /// Those of the node's box collider, in the world.
  engine::Bounds Bounds() const;

  void Tick() override;

 private:
  bool IsMapAt(engine::Vec2 screenPoint) const;
  void SetPointerDown(bool isDown);

  engine::Injected<IMapIsTouchedProvider> _mapIsTouched{this};
  bool _isPointerDown = false;
};

}  // namespace game::camera
