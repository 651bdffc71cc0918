/*
 * Takes a price from the stored currency and passes the bought rewards to the receiver. Exchange
 * and TryExchange share one path: check the balance, copy the arguments, deduct, request a save,
 * then grant the rewards and emit the transaction to observers.
 */
#include "game/economy/currency_exchange.h"

#include "core/user_data/save_trigger.h"
#include "game/economy/user_data.h"
#include "game/rewards/reward_receiver.h"
#include "runtime/container.h"

using namespace runtime;
using namespace game::rewards;

namespace game::economy {
namespace {

class CurrencyExchangeService final : public ICurrencyExchangeService {
 public:
  CurrencyExchangeService(core::IUserDataProvider<CurrencyStorage>& currencies, IRewardReceiver& receiver,
                          core::ISaveTriggerProvider& saveTrigger)
      : _currencies(currencies), _receiver(receiver), _saveTrigger(saveTrigger) {}

  bool CanExchange(const RewardCurrency& spend) override { return HasEnoughCurrency(spend); }

  int MaxCountOfValuableWithPrice(const RewardCurrency& spendForSingleReward) override {
    const int balance = Balance(spendForSingleReward);
    // Integer division drops the remainder: 100 coins at a price of 35 give 2. The check also
    // keeps a price of 0 from dividing by zero.
    return spendForSingleReward.Value > 0 ? balance / spendForSingleReward.Value : 0;
  }

  // Wraps the reward in a list and drops the result, so a caller that must know the outcome needs
  // TryExchange.
  void Exchange(const RewardCurrency& spend, const RewardPtr& receive) override {
    TryExchange(spend, RewardList{receive});
  }

  bool TryExchange(const RewardCurrency& spend, const RewardList& receive) override {
    if (!HasEnoughCurrency(spend)) return false;
    // A copy: whoever observes the payment may change the offer that the arguments belong to.
    const Transaction transaction{spend, receive};
    _currencies.Data().ChangeAmount(transaction.Price.CurrencyType, -transaction.Price.Value);
    _saveTrigger.RequestSave();
    // The event follows each grant and carries the full list, so three rewards emit it three
    // times. An observer that adds up prices would count the payment three times.
    for (const RewardPtr& reward : transaction.Rewards) {
      _receiver.Receive(reward);
      _exchanged.Emit(transaction);
    }
    return true;
  }

  const ReactiveProperty<int>& GetCurrencyReactiveProperty(CurrencyType type) override {
    return _currencies.Data().GetReactiveProperty(type);
  }
  Observable<Transaction> OnSuccessExchange() const override { return _exchanged; }

 private:
  bool HasEnoughCurrency(const RewardCurrency& spend) {
    // Without the second test a price of -5 would pass with any balance from 0 up, and deducting
    // it would add 5 coins. A price of 0 passes.
    return Balance(spend) >= spend.Value && spend.Value >= 0;
  }
  int Balance(const RewardCurrency& price) { return _currencies.Data().GetAmount(price.CurrencyType); }

  core::IUserDataProvider<CurrencyStorage>& _currencies;
  IRewardReceiver& _receiver;
  core::ISaveTriggerProvider& _saveTrigger;
  Subject<Transaction> _exchanged;
};

}  // namespace

void CurrencyExchangeInstaller::InstallBindings(Container& container) {
  container.Bind<CurrencyExchangeService, ICurrencyExchangeService, IExchangeEvents>();
}

}  // namespace game::economy
