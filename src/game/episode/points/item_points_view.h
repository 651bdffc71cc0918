#pragma once

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/text.h"

namespace game::episode {

/// The score that rises from a found item, in the HUD camera's world.
class ItemPointsView final : public engine::Component {
 public:
  void Show(int points);

  runtime::Ref<engine::Text> TextPoints;

 private:
  void Describe(engine::Settings& setting) override;
};

class ItemPointsViewPool : public engine::ObjectPool<ItemPointsView> {
 public:
  ItemPointsViewPool(assets::IAssetsProvider& assets, engine::Instantiator& instantiator);
};

}  // namespace game::episode
