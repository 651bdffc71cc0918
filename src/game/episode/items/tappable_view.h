#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/world/box_collider.h"
#include "engine/world/sprite_renderer.h"
#include "game/episode/items/taps_handler.h"
#include "runtime/observable.h"

namespace game::episode {

/// Whatever in an episode's picture answers a tap. Its node needs a box collider and a draw-order group.
class TappableView : public engine::Component {
 public:
  const std::string& ID() const { return _id; }
  void SetID(std::string id) { _id = std::move(id); }

  /// Added to the node on first use.
  ITapsHandler& TapsHandler();
  engine::BoxCollider& HitBox() const;
  engine::DrawOrderGroup& DrawOrderGroup() const;
  /// Just before its scope ends.
  runtime::Observable<> Destroyed() const { return _destroyed; }

 protected:
  void Describe(engine::Settings& setting) override;
  void OnTeardown() override { _destroyed.Emit(); }

 private:
  std::string _id;
  runtime::Subject<> _destroyed;
};

}  // namespace game::episode
