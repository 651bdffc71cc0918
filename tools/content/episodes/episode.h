#pragma once

#include <string>

#include "content/episodes/location.h"

namespace content {

/// An "episode" row: `episode <season>_<number>_<pool> <location> options`.
struct EpisodeRow {
  explicit EpisodeRow(Row source);

  Row row;
  std::string address;
  std::string season;
  int number = 0;
  /// "n" (narrative), "s" (standard) or "u" (unique).
  std::string pool;
  std::string location;
};

/// The location with the episode's producers, sought items and clutter added. Every item is more
/// than half visible, differs from the ground under it, can be brought clear of the HUD, and shares its hit
/// box with nothing but its own container; an episode for which that cannot be had is an error.
Stage ComposeEpisode(const Location& location, const EpisodeRow& episode);

}  // namespace content
