/*
 * Keeps labels in step with stored amounts. A balance view subscribes to the storage by itself,
 * while an amount view shows whatever view model is bound to it. The binder creates the coin view
 * model, which mirrors the stored coins, and binds it to the scene's view.
 */
#include "game/economy/amount_views.h"

#include <string>

#include "engine/scene/settings.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace runtime;
using namespace game::rewards;

namespace game::economy {
namespace {

// Writes plain digits, so 1500 shows as "1500". The subscription is tied to the owner's scope.
WeakSubscription ShowAmount(const ReactiveProperty<int>& amount, const Ref<Text>& label, TaskScope& owner) {
  return amount.Subscribe(owner, [label](int value) { label->SetText(std::to_string(value)); });
}

}  // namespace

template <class T>
void ValuableBalanceView<T>::Describe(Settings& setting) {
  setting("_valueText", _valueText);
  setting("ValuableType", _valuableType);
}

template <class T>
void ValuableBalanceView<T>::OnInit() {
  ValuableStorage<T>& storage = Resolve<core::IUserDataProvider<ValuableStorage<T>>>().Data();
  ShowAmount(storage.GetReactiveProperty(_valuableType), _valueText, Scope());
}

// The template's bodies are visible in this file alone, so another value type needs its own line
// here.
template class ValuableBalanceView<CurrencyType>;

// The amount is declared before the subscription, so it exists when the callback first sets it and
// outlives the callback.
CurrencyAmountViewModel::CurrencyAmountViewModel(core::IUserDataProvider<CurrencyStorage>& currencies,
                                                 CurrencyType type)
    : _following(
          currencies.Data().GetReactiveProperty(type).Subscribe([this](int value) { OnChange(value); })) {}

void ValuableAmountView::Describe(Settings& setting) { setting("AmountText", _amountText); }

Subscription ValuableAmountView::Bind(const IValuableAmountViewModel& viewModel) {
  // Clears the view's whole scope, so two models never write to one label.
  Dispose();
  return Subscription::OnDispose(
      [showing = ShowAmount(viewModel.Amount(), _amountText, Scope())] { showing.Dispose(); });
}

void ValuablesViewsProvider::Describe(Settings& setting) { setting("Coins", _coins); }

// The member order matters: the view model is built before the binding that reads it and destroyed
// after it.
ValuablesViewsBinder::ValuablesViewsBinder(IValuablesViewsProvider& views, Container& container)
    : _coins(container.Create<CurrencyAmountViewModelCoins>()), _binding(views.Coins().Bind(*_coins)) {}

}  // namespace game::economy
