#pragma once

#include <memory>

#include "game/progress/items/episode_items_config.h"
#include "game/progress/items/episode_items_user_model.h"

namespace game::progress {

class IEpisodeItemsUserModelFactory {
 public:
  virtual ~IEpisodeItemsUserModelFactory() = default;
  /// Fresh items for a scene. The i-th model of an ID is for the scene's i-th view of that ID.
  virtual std::shared_ptr<EpisodeItemsUserModel> CreateNewModelWithConfig(
      const IEpisodeItemsConfig& config) const = 0;
};

class EpisodeItemsUserModelFactory final : public IEpisodeItemsUserModelFactory {
 public:
  EpisodeItemsUserModelFactory(const ProducerModel::Factory& producers,
                               const SearchedItemModel::Factory& items)
      : _producers(producers), _items(items) {}

  std::shared_ptr<EpisodeItemsUserModel> CreateNewModelWithConfig(
      const IEpisodeItemsConfig& config) const override;

 private:
  const ProducerModel::Factory& _producers;
  const SearchedItemModel::Factory& _items;
};

}  // namespace game::progress
