#pragma once

#include <string>
#include <string_view>

#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/hooks.h"

namespace game::progress {

/// Where the saved story stands in the "NarrativeEpisodes" table.
class IActiveNarrativeEpisodeProvider {
 public:
  virtual ~IActiveNarrativeEpisodeProvider() = default;
  /// The row of the saved ID, whether or not it is completed.
  virtual const NarrativeEpisodeConfig& ActiveConfig() const = 0;
  /// That row while it is still to be played, else null.
  virtual const NarrativeEpisodeConfig* TryGetActiveNarrativeConfig() const = 0;
  /// Also null when it belongs to another season.
  virtual const NarrativeEpisodeConfig* TryGetActiveNarrativeConfigForSeason(
      std::string_view seasonId) const = 0;
  /// Any row; null for an unknown ID.
  virtual const NarrativeEpisodeConfig* TryGetNarrativeConfig(const std::string& configId) const = 0;
};

/// Made at start-up. It begins the story for a new player, and begins it again, with a warning, for one
/// whose saved episode the table no longer has; so the saved ID is always a row.
class ActiveNarrativeEpisodeProvider final : public IActiveNarrativeEpisodeProvider,
                                             public runtime::IInitializable {
 public:
  ActiveNarrativeEpisodeProvider(core::IUserDataProvider<GameProgressUserModel>& progress,
                                 const INarrativeEpisodesConfigsProvider& configs);

  void Initialize() override {}

  const NarrativeEpisodeConfig& ActiveConfig() const override;
  const NarrativeEpisodeConfig* TryGetActiveNarrativeConfig() const override;
  const NarrativeEpisodeConfig* TryGetActiveNarrativeConfigForSeason(
      std::string_view seasonId) const override;
  const NarrativeEpisodeConfig* TryGetNarrativeConfig(const std::string& configId) const override;

 private:
  void EnsureActiveEpisode();

  core::IUserDataProvider<GameProgressUserModel>& _progress;
  const INarrativeEpisodesConfigsProvider& _configs;
  runtime::Subscription _onOverride;
};

}  // namespace game::progress
