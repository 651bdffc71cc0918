/*
 * Registers the economy's services in two groups: what a purchase button needs, and what the shop
 * adds to it.
 */
#include "game/economy/installers.h"

#include "game/economy/booster_prices.h"
#include "game/economy/currency_exchange.h"
#include "game/economy/exchange_view.h"
#include "game/economy/purchase_view_model.h"
#include "game/economy/text_sprite_provider.h"
#include "game/economy/valuable_change_observer.h"

namespace game::economy {

void PurchaseModelsInstaller::InstallBindings(runtime::Container& container) {
  container.Install<ValuableChangeObserverInstaller>();
  container.Bind<PurchaseViewModel::Factory>();
  container.Bind<TextSpriteProvider, ITextSpriteProvider>();
  container.Install<PurchaseStrategyInstaller>();
  container.Install<CurrencyExchangeInstaller>();
}

// Not enough on its own: `ExchangeViewPresenter` takes a `PurchaseViewModel::Factory`, which
// `PurchaseModelsInstaller` binds.
void ShopInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<ExchangeViewPresenter::Factory>();
  container.Bind<BoosterPrices, IBoosterPrices>();
}

}  // namespace game::economy
