/*
 * Adds the balance labels, the exchange view and the shop windows to a registry. The balance
 * template is registered through its concrete subclass, CurrencyBalanceView.
 */
#include "game/economy/components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/amount_views.h"
#include "game/economy/exchange_view.h"
#include "game/economy/shop_windows.h"

namespace game::economy {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<CurrencyBalanceView, ValuableAmountView, ValuablesViewsProvider, ExchangeView, ButtonCoins,
               WindowShop, WindowShopConcreteValuable>();
}

}  // namespace game::economy
