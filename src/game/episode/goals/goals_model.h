#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "game/episode/goals/progress.h"
#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"
#include "runtime/container.h"
#include "runtime/reactive_collections.h"

namespace game::episode {

/// Counts the finds of the episode last initialised, one goal for each item ID. It announces releases and
/// the last find, and asks for a save after every find and release. It lives for the whole run and
/// knows only saved data, nothing of a scene.
class IEpisodeGoalsModel {
 public:
  using ProgressTable = runtime::ReactiveDictionary<std::string, Progress>;

  virtual ~IEpisodeGoalsModel() = default;
  virtual const ProgressTable& Progresses() const = 0;
  /// Before the items are bound, so that a find has raised its goal when its view model hears of it.
  virtual void Initialize(flow::IEpisodeSettings episodeSettings,
                          progress::EpisodeUserModel& episodeUserModel) = 0;
};

/// All goals added up.
Progress TotalProgress(const IEpisodeGoalsModel& goals);

/// The goals in the order their IDs are met, single items before producers.
tsl::ordered_map<std::string, Progress> Progresses(const progress::EpisodeItemsUserModel& items);

struct EpisodeGoalsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
