#pragma once

#include <memory>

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

class ItemPointsViewFactory {
 public:
  explicit ItemPointsViewFactory(assets::IAssetsProvider& assets) : _assets(assets) {}

  /// The template's component, to be copied.
  std::shared_ptr<const ItemPointsView> Create() const;

 private:
  assets::IAssetsProvider& _assets;
};

class ItemPointsViewPool : public engine::ObjectPool<ItemPointsView> {
 public:
  ItemPointsViewPool(ItemPointsViewFactory& factory, engine::Instantiator& instantiator);
};

}  // namespace game::episode
