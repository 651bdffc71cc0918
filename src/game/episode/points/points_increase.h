#pragma once

#include "game/progress/config/season_config.h"
#include "game/progress/saved/season_user_model.h"

namespace game::episode {

/// A season's star value, from 0 to 5, around a gain of points.
struct AddingPointsResult {
  /// A whole star was gained.
  bool IncreasedStarLevel() const { return static_cast<int>(StarAfter) > static_cast<int>(StarBefore); }

  float StarBefore = 0;
  /// What the new total is worth, even when the season keeps a higher value.
  float StarAfter = 0;
};

/// Hands an episode's points to its season; project-wide.
class PointsIncreaseHandler {
 public:
  explicit PointsIncreaseHandler(const progress::ISeasonConfigsProvider& seasons) : _seasons(seasons) {}

  /// The season's stars never go down. The caller requests the save.
  AddingPointsResult ApplyPointsAndRecalculateStars(progress::SeasonUserModel& season, int points) const;

 private:
  const progress::ISeasonConfigsProvider& _seasons;
};

}  // namespace game::episode
