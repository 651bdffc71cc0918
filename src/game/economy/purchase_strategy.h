#pragma once

#include <memory>

#include "game/economy/purchase_model.h"
#include "runtime/container.h"

namespace game::economy {

/// Carries out the offer of one `PurchaseModel`, as it stands at the time of the call.
class IPurchaseStrategy {
 public:
  virtual ~IPurchaseStrategy() = default;
  /// `handleFail` is set when the player is asking, and lets the strategy answer a lack of coins.
  virtual bool IsPurchaseAvailable(bool handleFail) = 0;
  /// `None` when the coins did not cover the price. Throws `std::out_of_range` for a payment of no type.
  virtual PurchaseRequestResult PurchaseRequest() = 0;
};

class IPurchaseStrategyFactory {
 public:
  virtual ~IPurchaseStrategyFactory() = default;
  virtual std::unique_ptr<IPurchaseStrategy> Create(std::shared_ptr<PurchaseModel> model) = 0;
};

/// Part of `PurchaseModelsInstaller`.
struct PurchaseStrategyInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::economy
