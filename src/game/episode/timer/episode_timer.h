#pragma once

#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"
#include "game/rewards/reward.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::episode {

/// The rules of an episode against the clock. The first time-out pays what has been earned and offers
/// extra time; whatever ends the episode afterwards pays only the rest. Such an episode pays coins alone.
class IEpisodeTimer {
 public:
  virtual ~IEpisodeTimer() = default;
  /// Ends when play may begin, which for an untimed episode is at once.
  virtual runtime::Task<> TryIntroduceEpisodeTimer(flow::IEpisodeSettings settings,
                                                   progress::EpisodeUserModel& episodeUserModel) = 0;
  virtual bool IsEpisodeWithTimer() const = 0;
  virtual rewards::RewardList UnreceivedRewards() const = 0;
  /// The coins for the items found so far, plus those among the episode's completion rewards.
  virtual rewards::RewardList AllRewardsForAllAttempts() const = 0;
};

/// Binds `IEpisodeTimer` and its view's factory, for the game scene.
struct EpisodeTimerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
