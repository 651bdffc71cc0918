#pragma once

#include <string>

#include "game/flow/episode_settings.h"

namespace runtime {
class Container;
}

namespace game::progress {

/// Turns the player's choice in the lobby into episode settings and starts the game scene with them.
/// A launch has entered the preload state by the time it returns.
class IEpisodeLauncher {
 public:
  virtual ~IEpisodeLauncher() = default;
  /// Does nothing unless the season holds the active narrative episode.
  virtual void LaunchNarrative(const std::string& season) = 0;
  /// Does nothing when the chosen pool is empty.
  virtual void LaunchStandard(const std::string& season, bool userIsUniqueSelection) = 0;

  /// What a launch would play. Like the launch, it unlocks the season.
  virtual flow::EpisodeSettingsStandard EpisodeSettingsStandard(const std::string& season,
                                                                bool userIsUniqueSelection) = 0;
  /// The default settings when there is nothing to play.
  virtual flow::EpisodeSettingsNarrative EpisodeSettingsNarrative(const std::string& season) const = 0;
};

/// Run by `EpisodeProgressInstaller`.
struct EpisodeLauncherInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::progress
