/*
 * Rates a season by comparing its points with the ascending star thresholds, as a fraction for
 * display or as whole stars. The provider checks the number of thresholds in each row when it is
 * built, so a bad table throws there and not at the first rating.
 */
#include "game/progress/config/season_config.h"

#include <stdexcept>

namespace game::progress {

// With thresholds 10, 20, 30, 40, 50, 5 points give 0.5, 15 give 1.5 and 50 or more give 5.
// Negative points give 0.
float SeasonConfig::CalculateStarFloatValue(int points) const {
  const auto total = static_cast<float>(points);
  if (total < StarsPoints.at(0)) return total > 0 ? total / StarsPoints.front() : 0;
  if (total >= StarsPoints.back()) return SeasonConstants::StarsMax;
  for (size_t star = 1; star < StarsPoints.size(); ++star) {
    const float reached = StarsPoints[star - 1];
    const float next = StarsPoints[star];
    if (total == reached) return static_cast<float>(star);
    if (reached < total && total < next)
      return static_cast<float>(star) + (total - reached) / (next - reached);
  }
  return 0;
}

int SeasonConfig::StarForPoints(int points) const {
  // Walks down from the top star, so 25 points against 10, 20, 30, 40, 50 stop at 2. The loop
  // tests for 0 first, since star 0 has no threshold and would make the lookup throw.
  int star = static_cast<int>(StarsPoints.size());
  while (star > 0 && static_cast<float>(points) < PointsNeededToIncreaseStar(star)) --star;
  return star;
}

float SeasonConfig::PointsNeededToIncreaseStar(int starNumber) const {
  return StarsPoints.at(static_cast<size_t>(starNumber) - 1);
}

void SeasonConfig::Validate() const {
  if (StarsPoints.size() != SeasonConstants::StarsMax)
    throw std::runtime_error("Invalid stars points amount in sheet data " + ID);
}

SeasonConfigsProvider::SeasonConfigsProvider(const core::ISheetDataProvider<SeasonConfig>& table)
    : _table(table) {
  for (const SeasonConfig* season : table.Data()) season->Validate();
}

const SeasonConfig& SeasonConfigsProvider::GetConfig(const std::string& seasonId) const {
  return _table.GetValue(seasonId);
}

const SeasonConfig& SeasonConfigsProvider::First() const {
  if (_table.Data().empty()) throw std::runtime_error("The table Seasons has no rows");
  return *_table.Data().front();
}

}  // namespace game::progress
