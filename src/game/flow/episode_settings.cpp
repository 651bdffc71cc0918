/*
 * Reads the fields shared by both kinds of episode by visiting whichever alternative the variant
 * holds, so callers need not know the kind.
 */
#include "game/flow/episode_settings.h"

namespace game::flow {

const std::string& IEpisodeSettings::SeasonID() const {
  // The spelled-out return type matters: without it the lambda would return a copy, and the caller
  // would get a dangling reference.
  return std::visit([](const auto& settings) -> const std::string& { return settings.SeasonID; }, _settings);
}

int IEpisodeSettings::EpisodeNumber() const {
  return std::visit([](const auto& settings) { return settings.EpisodeNumber; }, _settings);
}

// Narrative is the variant's first alternative, so a default-constructed value reports Narrative
// too.
EpisodeType IEpisodeSettings::EpisodeType() const {
  return AsNarrative() ? EpisodeType::Narrative : EpisodeType::Standard;
}

std::string MusicAddress(const IEpisodeSettings& settings) { return "bg_music_" + settings.SeasonID(); }

}  // namespace game::flow
