/*
 * Works out what an episode pays, from the configs or from the goals of the running episode.
 * Settings that are not narrative are taken as standard and go by season and stars.
 */
#include "game/episode/finish/completion_rewards.h"

#include <algorithm>

#include "game/episode/goals/goals_model.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "runtime/container.h"

using namespace game::progress;
using namespace game::rewards;

namespace game::episode {
namespace {

class EpisodeCompletionRewardsProvider final : public IEpisodeCompletionRewardsProvider {
 public:
  EpisodeCompletionRewardsProvider(const ISeasonConfigsProvider& seasons,
                                   const INarrativeEpisodesConfigsProvider& narratives,
                                   const IEpisodeGoalsModel& goals)
      : _seasons(seasons), _narratives(narratives), _goals(goals) {}

  RewardList Rewards(const flow::IEpisodeSettings& episodeSettings) const override {
    if (const auto* narrative = episodeSettings.AsNarrative()) {
      // An episode with no place in the order pays nothing, and its config is not asked for.
      if (_narratives.NumberOrderOf(narrative->ID) < 0) return {};
      return _narratives.GetConfig(narrative->ID).Rewards();
    }
    const auto& byStars = _seasons.GetConfig(episodeSettings.SeasonID()).StandardRewardsDependingOnStars;
    if (byStars.empty()) return {};
    // Stars beyond the table use its last row: with 3 rows, 5 stars give min(5, 2), row 2. The
    // check for an empty table keeps size() - 1 from wrapping around.
    return byStars[std::min(static_cast<size_t>(episodeSettings.AsStandard()->Star), byStars.size() - 1)];
  }

  RewardList RewardsForTimerEpisode() const override {
    // Adding 1 before the integer division rounds up: 7 found give 8 / 2 = 4 coins, and 0 found
    // give 0.
    return {Coins((TotalProgress(_goals).Current + 1) / 2)};
  }

 private:
  const ISeasonConfigsProvider& _seasons;
  const INarrativeEpisodesConfigsProvider& _narratives;
  const IEpisodeGoalsModel& _goals;
};

}  // namespace

void CompletionRewardsInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<EpisodeCompletionRewardsProvider, IEpisodeCompletionRewardsProvider>();
}

}  // namespace game::episode
