#pragma once

#include "game/flow/episode_settings.h"
#include "game/progress/items/episode_items_config.h"
#include "game/progress/saved/episode_user_model.h"

namespace game::progress {

class IEpisodeUserModelFactory {
 public:
  virtual ~IEpisodeUserModelFactory() = default;
  /// The saved model of the episode, the very one inside the progress. An interrupted episode keeps its
  /// items while they fit the scene; a timed one always starts with fresh ones.
  virtual EpisodeUserModel& CreateEpisodeUserModel(const flow::IEpisodeSettings& settings,
                                                   const IEpisodeItemsConfig& itemsConfig) = 0;
};

/// Run by `EpisodeProgressInstaller`.
struct EpisodeUserModelFactoryInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::progress
