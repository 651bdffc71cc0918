#pragma once

#include "game/rewards/reward.h"
#include "runtime/container.h"
#include "runtime/observable.h"

namespace game::economy {

class IValuableChangeObserver {
 public:
  virtual ~IValuableChangeObserver() = default;
  /// A currency that has changed, with its new amount.
  virtual runtime::Observable<rewards::RewardCurrency> OnValuableChanged() const = 0;
};

/// Part of `PurchaseModelsInstaller`.
struct ValuableChangeObserverInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::economy
