/*
 * Carries out one offer: a free reward is claimed, a priced one is bought through the exchange,
 * and a player with coins to spare may be sent to a window to choose a count. Payment and reward
 * are read from the model on each call, so a replaced offer takes effect at the next request.
 * Availability is a separate question, and a purchase can still fail after a positive answer if
 * the exchange refuses.
 */
#include "game/economy/purchase_strategy.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "game/economy/currency_exchange.h"
#include "game/economy/shop_windows.h"
#include "game/rewards/reward_receiver.h"
#include "windows/windows_service.h"

using namespace runtime;
using namespace game::rewards;

namespace game::economy {
namespace {

/// A player who can pay for this many is asked how many to buy.
constexpr int64_t kSellMoreCount = 3;

class PurchaseStrategy final : public IPurchaseStrategy {
 public:
  PurchaseStrategy(std::shared_ptr<PurchaseModel> model, windows::IWindowsService& windows,
                   ICurrencyExchangeService& exchange, IRewardReceiver& receiver)
      : _model(std::move(model)), _windows(windows), _exchange(exchange), _receiver(receiver) {}

  /// A lack of coins needs no answer here: the button is already disabled.
  bool IsPurchaseAvailable(bool /*handleFail*/) override {
    const PurchasePayment& payment = _model->Payment.Value();
    // A payment that is not in currency passes, even one of type `None`, on which
    // `PurchaseRequest` then throws. A currency payment without a price does not pass.
    return !payment.IsCurrency() || (payment.SpendCurrency && _exchange.CanExchange(*payment.SpendCurrency));
  }

  PurchaseRequestResult PurchaseRequest() override {
    // Copied, so that a success callback which replaces the model's payment or reward cannot alter
    // what is in use here.
    const PurchasePayment payment = _model->Payment.Value();
    const PurchaseReward reward = _model->Reward.Value();
    if (payment.TypeOfPayment == PurchasePayment::Type::Free) return Claim(reward);
    if (!payment.IsCurrency()) throw std::out_of_range("The purchase has no type of payment");
    if (!payment.SpendCurrency) return PurchaseRequestResult::None;

    const RewardCurrency& price = *payment.SpendCurrency;
    if (payment.TypeOfPayment == PurchasePayment::Type::CurrencyWithTrySellMore && CanAffordMore(price))
      return OfferMore(price, reward);
    return Buy(price, reward);
  }

 private:
  PurchaseRequestResult Claim(const PurchaseReward& reward) {
    _receiver.Receive(reward.Rewards);
    if (reward.OnSuccessPurchase) reward.OnSuccessPurchase();
    return PurchaseRequestResult::Free;
  }

  PurchaseRequestResult Buy(const RewardCurrency& price, const PurchaseReward& reward) {
    // The rewards go to the exchange along with the price, so this path does not call the receiver
    // itself. A refusal returns before the success callback.
    if (!_exchange.TryExchange(price, reward.Rewards)) return PurchaseRequestResult::None;
    if (reward.OnSuccessPurchase) reward.OnSuccessPurchase();
    return PurchaseRequestResult::Currency;
  }

  bool CanAffordMore(const RewardCurrency& price) {
    // Multiplied in 64 bits and checked before narrowing. A price of 100 asks for 300 coins; a
    // price of 1,000,000,000 gives 3,000,000,000, which no 32-bit int holds, so the single
    // purchase goes ahead instead.
    const int64_t total = kSellMoreCount * price.Value;
    return std::in_range<int>(total) && _exchange.CanExchange({price.CurrencyType, static_cast<int>(total)});
  }

  PurchaseRequestResult OfferMore(const RewardCurrency& price, const PurchaseReward& reward) {
    // The window gets a model of its own to rewrite, which leaves this offer's price alone.
    // Passing `false` makes the window's button buy outright rather than open the window again.
    _windows.OpenInCurrentLayer<WindowShopConcreteValuable>(
        {std::make_shared<PurchaseModel>(PurchasePayment::CreateForCurrency(price, false), reward)});
    // No coins have been spent yet at this point.
    return PurchaseRequestResult::Currency;
  }

  std::shared_ptr<PurchaseModel> _model;
  windows::IWindowsService& _windows;
  ICurrencyExchangeService& _exchange;
  IRewardReceiver& _receiver;
};

class PurchaseStrategyFactory final : public IPurchaseStrategyFactory {
 public:
  explicit PurchaseStrategyFactory(Container& container) : _container(container) {}
  std::unique_ptr<IPurchaseStrategy> Create(std::shared_ptr<PurchaseModel> model) override {
    return _container.Create<PurchaseStrategy>(std::move(model));
  }

 private:
  Container& _container;
};

}  // namespace

void PurchaseStrategyInstaller::InstallBindings(Container& container) {
  container.Bind<PurchaseStrategyFactory, IPurchaseStrategyFactory>();
}

}  // namespace game::economy
