/*
 * Reads a season's config row for an offer, giving its title and its price.
 */
#include "game/lobby/season_offer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game::lobby {

std::string LocationTitleOf(const progress::SeasonConfig& season, bool unique) {
  return fmt::format("{}, {}", season.LocalizationKey,
                     unique ? season.UniqueLocationKey : season.DefaultLocationKey);
}

// A price of another reward type gives null from the cast and ends in the exception. The result
// refers to the price held by the row and is no copy.
const rewards::RewardCurrency& UnlockPriceOf(const progress::SeasonConfig& season) {
  const auto* price = rewards::As<rewards::RewardCurrency>(season.UnlockPrice);
  if (!price)
    throw std::runtime_error(fmt::format("The UnlockPrice of season \"{}\" is no currency", season.ID));
  return *price;
}

}  // namespace game::lobby
