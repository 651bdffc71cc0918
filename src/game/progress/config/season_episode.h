/*
 * Pairs a season with an episode number as one value that can be compared, read from a table and
 * used as a key in hashed containers.
 */
#pragma once

#include <functional>
#include <string>

#include "game/flow/episode_settings.h"

namespace game::progress {

/// An episode's place in a season.
struct SeasonEpisode {
  static SeasonEpisode Of(const flow::IEpisodeSettings& settings) {
    return {settings.SeasonID(), settings.EpisodeNumber()};
  }

  // Episodes count from 1, so a default-constructed value is invalid.
  bool IsValid() const { return !SeasonID.empty() && Episode > 0; }
  void Describe(auto& member) {
    member("SeasonID", SeasonID);
    member("Episode", Episode);
  }
  friend bool operator==(const SeasonEpisode&, const SeasonEpisode&) = default;

  std::string SeasonID;
  int Episode = 0;
};

}  // namespace game::progress

template <>
struct std::hash<game::progress::SeasonEpisode> {
  // Uses the same two fields as the equality, as hashed containers require: equal places must hash
  // alike. A field added to the struct changes the equality by itself; adding it here too keeps
  // collisions down.
  size_t operator()(const game::progress::SeasonEpisode& value) const {
    return std::hash<std::string>()(value.SeasonID) * 31 + std::hash<int>()(value.Episode);
  }
};
