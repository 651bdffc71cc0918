/*
 * Turns episode settings into the address of a scene template. A narrative episode uses its own
 * number directly; a standard one first has its ever-growing number wrapped into the size of its
 * pool. The suffix keeps the three kinds apart, so equal numbers in one season do not collide.
 */
#include "game/progress/episode_address.h"

#include <fmt/format.h>

namespace game::progress {

std::string EpisodeAddressTemplate::NarrativeEpisodeTemplate(std::string_view season,
                                                             int episodeContentNumber) {
  return fmt::format("{}_{}_n", season, episodeContentNumber);
}

std::string EpisodeAddressTemplate::StandardEpisodeTemplate(std::string_view season, int episodeContentNumber,
                                                            bool fromUnique) {
  return fmt::format("{}_{}_{}", season, episodeContentNumber, fromUnique ? 'u' : 's');
}

std::optional<int> ContentEpisodeNumberProvider::TryGetContentNumberForStandard(
    const flow::EpisodeSettingsStandard& settings) const {
  const int count = _counts.GetStandardEpisodesCount(settings.SeasonID, settings.IsUnique);
  // Has to come before the remainder, which is undefined for a divisor of 0.
  if (count <= 0) return std::nullopt;
  const int remainder = settings.EpisodeNumber % count;
  // Scenes count from 1, so a remainder of 0 means the last one. In a pool of 10, episode 10 plays
  // scene 10, 11 plays 1 and 20 plays 10.
  return remainder != 0 ? remainder : count;
}

std::string EpisodeAddressProvider::Address(const flow::IEpisodeSettings& settings) const {
  // Settings equal to the default ones stand for no episode.
  if (settings == flow::IEpisodeSettings()) return {};
  const flow::EpisodeSettingsStandard* standard = settings.AsStandard();
  if (!standard)
    return EpisodeAddressTemplate::NarrativeEpisodeTemplate(settings.SeasonID(), settings.EpisodeNumber());
  const int contentNumber = _numbers.TryGetContentNumberForStandard(*standard).value_or(-1);
  return EpisodeAddressTemplate::StandardEpisodeTemplate(standard->SeasonID, contentNumber,
                                                         standard->IsUnique);
}

}  // namespace game::progress
