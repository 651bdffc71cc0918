#pragma once

#include "runtime/container.h"

namespace game::economy {

/// Binds `IValuableChangeObserver`, `PurchaseViewModel::Factory` with what it needs, and
/// `ICurrencyExchangeService`.
struct PurchaseModelsInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// Binds `ExchangeViewPresenter::Factory` and `IBoosterPrices`.
struct ShopInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::economy
