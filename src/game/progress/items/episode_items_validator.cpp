#include "game/progress/items/episode_items_validator.h"

#include <algorithm>

namespace game::progress {
namespace {

bool DoProducersFit(const IEpisodeItemsConfig& config, const std::vector<ProducerPtr>& producers) {
  Lookup<ProducerConfig> inScene;
  for (const IItemHolderConfig& holder : config.AllItemHolderConfigs())
    if (const auto* producer = std::get_if<ProducerConfig>(&holder))
      inScene[producer->ID].push_back(*producer);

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
