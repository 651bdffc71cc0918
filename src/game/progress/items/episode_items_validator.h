#pragma once

#include "game/progress/items/episode_items_config.h"
#include "game/progress/items/episode_items_user_model.h"

namespace game::progress {

class IEpisodeUserModelWithConfigValidator {
 public:
  virtual ~IEpisodeUserModelWithConfigValidator() = default;
  /// Whether saved items still fit a scene: as many single items and producers of each ID, and the same
  /// items in each producer. Where things lie and what has been found play no part.
  virtual bool IsValid(const IEpisodeItemsConfig& config, const EpisodeItemsUserModel& saved) const = 0;
};

class EpisodeUserModelWithConfigValidator final : public IEpisodeUserModelWithConfigValidator {
 public:
  bool IsValid(const IEpisodeItemsConfig& config, const EpisodeItemsUserModel& saved) const override;
};

}  // namespace game::progress
