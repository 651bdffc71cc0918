#pragma once

#include "game/flow/episode_settings.h"
#include "game/rewards/reward.h"

namespace runtime {
class Container;
}

namespace game::episode {

/// What an episode pays. Granting it is up to the caller.
class IEpisodeCompletionRewardsProvider {
 public:
  virtual ~IEpisodeCompletionRewardsProvider() = default;
  /// A narrative episode's own rewards; a standard one's go by the season's whole stars at launch.
  virtual rewards::RewardList Rewards(const flow::IEpisodeSettings& episodeSettings) const = 0;
  /// One coin reward: a coin for every two items found so far in the running episode, rounded up.
  virtual rewards::RewardList RewardsForTimerEpisode() const = 0;
};

/// Run by `EpisodeCoreInstaller`.
struct CompletionRewardsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
