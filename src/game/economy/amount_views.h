#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/economy/user_data.h"
#include "runtime/ref.h"

namespace engine {
class Text;
}

namespace game::economy {

/// A label that follows one stored amount.
template <class T>
class ValuableBalanceView : public engine::Component {
 public:
  T ValuableType() const { return _valuableType; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;

  runtime::Ref<engine::Text> _valueText;
  T _valuableType{};
};

extern template class ValuableBalanceView<rewards::CurrencyType>;

class CurrencyBalanceView final : public ValuableBalanceView<rewards::CurrencyType> {};

class IValuableAmountViewModel {
 public:
  virtual ~IValuableAmountViewModel() = default;
  virtual const runtime::ReactiveProperty<int>& Amount() const = 0;
};

class CurrencyAmountViewModel : public IValuableAmountViewModel {
 public:
  const runtime::ReactiveProperty<int>& Amount() const final { return _amount; }

 protected:
  CurrencyAmountViewModel(core::IUserDataProvider<CurrencyStorage>& currencies, rewards::CurrencyType type);

 private:
  void OnChange(int value) { _amount.Set(value); }

  runtime::ReactiveProperty<int> _amount;
  runtime::Subscription _following;
};

class CurrencyAmountViewModelCoins final : public CurrencyAmountViewModel {
 public:
  explicit CurrencyAmountViewModelCoins(core::IUserDataProvider<CurrencyStorage>& currencies)
      : CurrencyAmountViewModel(currencies, rewards::CurrencyType::Coin) {}
};

/// A label that shows the amount it is bound to.
class ValuableAmountView final : public engine::Component {
 public:
  /// Ends an earlier binding. This one lasts until the result, the view or the view model ends.
  runtime::Subscription Bind(const IValuableAmountViewModel& viewModel);
  void Dispose() { Scope().Clear(); }

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Text> _amountText;
};

class IValuablesViewsProvider {
 public:
  virtual ~IValuablesViewsProvider() = default;
  virtual ValuableAmountView& Coins() const = 0;
};

class ValuablesViewsProvider final : public engine::Component, public IValuablesViewsProvider {
 public:
  ValuableAmountView& Coins() const override { return *_coins; }

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<ValuableAmountView> _coins;
};

/// Keeps a scene's amount views up to date for as long as it lives.
class ValuablesViewsBinder {
 public:
  ValuablesViewsBinder(IValuablesViewsProvider& views, runtime::Container& container);

 private:
  std::unique_ptr<CurrencyAmountViewModelCoins> _coins;
  runtime::Subscription _binding;
};

}  // namespace game::economy
