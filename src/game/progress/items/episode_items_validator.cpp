#include "game/progress/items/episode_items_validator.h"

#include <algorithm>

namespace game::progress {
namespace {

/// The goals are counted by the saved IDs, so an episode with an item that its scene lacks would never end.
bool HoldsTheSame(const ProducerConfig& inScene, const ProducerPtr& saved) {
  const auto isTheItem = [&](const ItemInProducerPtr& item) { return item->ID() == inScene.SearchedItemId; };
  return saved->TotalCount() == inScene.TotalCount && saved->SearchedItemID() == inScene.SearchedItemId &&
         std::ranges::all_of(saved->ItemsInside(), isTheItem);
}

bool DoProducersFit(const IEpisodeItemsConfig& config, const std::vector<ProducerPtr>& producers) {
  // In the order in which their models were made: by the item they hold, and only then by the scene.
  Lookup<ProducerConfig> inScene;
  for (const auto& [itemId, holders] : config.ProducersLookup())
    for (const ProducerConfig& producer : holders) inScene[producer.ID].push_back(producer);

  const Lookup<ProducerPtr> saved = GroupBy(producers, &ProducerModel::ID);
  return AreLookupCountsEqual(inScene, saved) && std::ranges::all_of(saved, [&](const auto& group) {
           return std::ranges::equal(inScene.at(group.first), group.second, HoldsTheSame);
         });
}

}  // namespace

bool EpisodeUserModelWithConfigValidator::IsValid(const IEpisodeItemsConfig& config,
                                                  const EpisodeItemsUserModel& saved) const {
  return AreLookupCountsEqual(config.SingleItemsLookup(),
                              GroupBy(saved.SingleSearchedItemModels, &SearchedItemModel::ID)) &&
         DoProducersFit(config, saved.ProducerModels);
}

}  // namespace game::progress
