/*
 * Adds points to a season and raises its saved star value if the new total is worth more.
 */
#include "game/episode/points/points_increase.h"

namespace game::episode {

AddingPointsResult PointsIncreaseHandler::ApplyPointsAndRecalculateStars(progress::SeasonUserModel& season,
                                                                         int points) const {
  const float starBefore = season.Star;
  season.AddPoints(points);
  const float starAfter = _seasons.GetConfig(season.SeasonID).CalculateStarFloatValue(season.Points);
  // A saved 3.5 stays when the total is worth 3.2; the result still carries both.
  if (starBefore < starAfter) season.SetStarLevel(starAfter);
  return {starBefore, starAfter};
}

}  // namespace game::episode
