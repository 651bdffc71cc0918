#pragma once

#include "game/rewards/reward.h"
#include "runtime/observable.h"
#include "runtime/reactive_property.h"

namespace runtime {
class Container;
}

namespace game::economy {

struct Transaction {
  rewards::RewardCurrency Price;
  rewards::RewardList Rewards;
};

class IExchangeEvents {
 public:
  virtual ~IExchangeEvents() = default;
  /// Emits the whole transaction once for each reward granted.
  virtual runtime::Observable<Transaction> OnSuccessExchange() const = 0;
};

/// Trades coins for rewards. Payment and grant happen in one call, so no save holds one without the other.
class ICurrencyExchangeService : public IExchangeEvents {
 public:
  /// Never for a negative price.
  virtual bool CanExchange(const rewards::RewardCurrency& spend) = 0;
  /// What is bought makes no difference.
  bool CanExchange(const rewards::RewardCurrency& spend, const rewards::RewardPtr& /*receive*/) {
    return CanExchange(spend);
  }
  /// Does nothing when the coins do not cover the price.
  virtual void Exchange(const rewards::RewardCurrency& spend, const rewards::RewardPtr& receive) = 0;
  /// How many units the player can pay for; 0 at a price of 0.
  virtual int MaxCountOfValuableWithPrice(const rewards::RewardCurrency& spendForSingleReward) = 0;
  virtual const runtime::ReactiveProperty<int>& GetCurrencyReactiveProperty(rewards::CurrencyType type) = 0;
  /// False, and nothing changes, when the coins do not cover the price.
  virtual bool TryExchange(const rewards::RewardCurrency& spend, const rewards::RewardList& receive) = 0;
};

/// Binds `ICurrencyExchangeService` and `IExchangeEvents`. Part of `PurchaseModelsInstaller`.
struct CurrencyExchangeInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::economy
