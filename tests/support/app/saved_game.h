#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rewards/reward.h"

namespace support {

/// How far a player had come before the test begins. What is left out is a new player's.
struct SavedGame {
  struct Season {
    std::string id;
    int points = 0;
    float stars = 0;
    /// The next episode of the normal pool; the fifth is timed.
    int standardEpisode = 1;
  };

  struct Booster {
    game::rewards::BoosterType type{};
    int amount = 0;
    int timesUsed = 0;
  };

  /// The text of the saved document.
  std::string Document() const;

  /// The active narrative episode, with no dialogue pending.
  std::string story;
  /// Of all kinds. From the third on, streaks are harder to keep.
  int completedEpisodes = 0;
  /// Those that are unlocked.
  std::vector<Season> seasons;
  std::optional<int> coins;
  /// Those that are unlocked.
  std::vector<Booster> boosters;
  /// The first collection is complete, and its reward not yet claimed.
  bool hasMusicBox = false;
  /// One-time events; by default every tutorial has been passed.
  std::vector<std::string> events = AllTutorialsPassed();

  static std::vector<std::string> AllTutorialsPassed();
};

}  // namespace support
