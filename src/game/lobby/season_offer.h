#pragma once

#include <string>

#include "game/progress/config/season_config.h"

// How a season's row is put to the player.
namespace game::lobby {

/// "Spring, Clover Farm": the season and one of its two locations.
std::string LocationTitleOf(const progress::SeasonConfig& season, bool unique);

/// Throws when the row's price is no currency.
const rewards::RewardCurrency& UnlockPriceOf(const progress::SeasonConfig& season);

}  // namespace game::lobby
