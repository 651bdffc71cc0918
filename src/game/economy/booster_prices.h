/*
 * Holds the fixed coin prices of the boosters, in an ordered map.
 */
#pragma once

#include <tsl/ordered_map.h>

#include "game/rewards/reward.h"

namespace game::economy {

class IBoosterPrices {
 public:
  using PriceList = tsl::ordered_map<rewards::BoosterType, rewards::RewardCurrency>;

  virtual ~IBoosterPrices() = default;
  /// In the order of the shop's rows.
  virtual const PriceList& Prices() const = 0;
};

class BoosterPrices final : public IBoosterPrices {
 public:
  const PriceList& Prices() const override { return _prices; }

 private:
  // Insertion order is kept, so moving an entry here moves its shop row. With 100 coins a player
  // can afford two hints at 35.
  PriceList _prices{{rewards::BoosterType::Hint, {rewards::CurrencyType::Coin, 35}},
                    {rewards::BoosterType::Magnet, {rewards::CurrencyType::Coin, 100}},
                    {rewards::BoosterType::Compass, {rewards::CurrencyType::Coin, 150}}};
};

}  // namespace game::economy
