#include "game/progress/items/episode_items_validator.h"

#include <algorithm>

namespace game::progress {
namespace {

bool DoProducersFit(const IEpisodeItemsConfig& config, const std::vector<ProducerPtr>& producers) {
  // In the order in which their models were made: by the item they hold, and only then by the scene.
  Lookup<ProducerConfig> inScene;
  for (const auto& [itemId, holders] : config.ProducersLookup())
    for (const ProducerConfig& producer : holders) inScene[producer.ID].push_back(producer);

  const Lookup<ProducerPtr> saved = GroupBy(producers, &ProducerModel::ID);
  return AreLookupCountsEqual(inScene, saved) && std::ranges::all_of(saved, [&](const auto& group) {
           return std::ranges::equal(inScene.at(group.first), group.second, {}, &ProducerConfig::TotalCount,
                                     &ProducerModel::TotalCount);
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
