#pragma once

#include <optional>

#include "game/flow/episode_settings.h"
#include "game/rewards/reward.h"
#include "runtime/container.h"

namespace game::boosters {

/// Where in the story each booster arrives. Standard episodes bring none.
class IBoosterUnlockByEpisodeProvider {
 public:
  virtual ~IBoosterUnlockByEpisodeProvider() = default;
  /// The first booster still locked whose episode is this one or an earlier one.
  virtual std::optional<rewards::BoosterType> WithUnlockBoosterOnEpisode(
      const flow::IEpisodeSettings& episodeSettings) const = 0;
  /// The booster that this very episode introduces, unlocked or not.
  virtual std::optional<rewards::BoosterType> BoosterEpisodeIsUnlockingOrUnlockedBefore(
      const flow::IEpisodeSettings& episodeSettings) const = 0;
};

/// For the project: that provider, and the unlocking of at most one booster as an episode starts.
struct BoostersCommonInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::boosters
