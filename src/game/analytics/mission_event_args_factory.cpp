/*
 * Describes an episode for analytics: a narrative one by its own ID and the saved loop, any other
 * by its number, with the attempt left at 1.
 */
#include "game/analytics/mission_event_args_factory.h"

#include <cctype>
#include <string>

namespace game::analytics {
namespace {

std::string Lowercase(std::string text) {
  // std::tolower is undefined for negative values, hence the cast.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

MissionEventArgs MissionEventArgsFactory::CreateMissionEventArgs(
    const flow::IEpisodeSettings& episodeSettings) const {
  MissionEventArgs mission;
  mission.MissionType = Lowercase(runtime::NameOf(episodeSettings.EpisodeType()));
  mission.MissionName = Lowercase(episodeSettings.SeasonID());
  if (const flow::EpisodeSettingsNarrative* narrative = episodeSettings.AsNarrative()) {
    mission.MissionID = narrative->ID;
    mission.MissionAttempt = _progress.Data().NarrativeEpisodeUserModel.Loop + 1;
  } else {
    mission.MissionID = std::to_string(episodeSettings.EpisodeNumber());
    // Added after lowercasing: "Winter" becomes "winter_unique". This branch relies on an episode
    // that is not narrative being standard.
    if (episodeSettings.AsStandard()->IsUnique) mission.MissionName += "_unique";
  }
  return mission;
}

}  // namespace game::analytics
