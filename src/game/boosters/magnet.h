#pragma once

#include <vector>

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "game/boosters/booster_behaviour.h"
#include "game/episode/items/items_setup.h"
#include "runtime/random.h"
#include "runtime/task_scope.h"

namespace game::boosters {

/// The magnet on the screen, in the HUD camera's world.
class MagnetHud final : public engine::Component {
 public:
  /// Where the items it pulls gather: a point for each.
  std::vector<runtime::Ref<engine::Node>> Points;

 private:
  void Describe(engine::Settings& setting) override;
  void OnEnable() override;
};

/// Collects up to three items: first those that lie open, the unmarked ones ahead of the marked, then
/// those still inside producers.
class MagnetBehaviour final : public IBoosterBehaviour {
 public:
  MagnetBehaviour(episode::IEpisodeItemsProvider& items, assets::IAssetsProvider& assets,
                  engine::Instantiator& instantiator, runtime::Random& random, runtime::TaskScope& tasks)
      : _items(items), _assets(assets), _instantiator(instantiator), _random(random), _hideTimer(tasks) {}

  runtime::Task<> Execute() override;

 private:
  void ShowMagnet();
  void Pull(progress::SearchedItemModel& item, size_t pointIndex);

  episode::IEpisodeItemsProvider& _items;
  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  runtime::Random& _random;
  runtime::Ref<MagnetHud> _magnet;
  runtime::TaskScope _hideTimer;
};

}  // namespace game::boosters
