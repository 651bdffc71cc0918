/*
 * Makes one fresh model for each single item and each producer of a scene, in the order of the
 * config's lookups.
 */
#include "game/progress/items/episode_items_factory.h"

namespace game::progress {

std::shared_ptr<EpisodeItemsUserModel> EpisodeItemsUserModelFactory::CreateNewModelWithConfig(
    const IEpisodeItemsConfig& config) const {
  auto model = std::make_shared<EpisodeItemsUserModel>();
  for (const auto& [id, group] : config.SingleItemsLookup())
    for (int index = 0; index < std::ssize(group); ++index)
      model->SingleSearchedItemModels.push_back(_items.Create(id, index));
  // The index restarts at 0 in each group, so it tells producers apart only within their group.
  for (const auto& [id, group] : config.ProducersLookup()) {
    int index = 0;
    for (const ProducerConfig& producer : group)
      model->ProducerModels.push_back(_producers.Create(producer, index++));
  }
  return model;
}

}  // namespace game::progress
