#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/rewards/reward.h"
#include "runtime/observable.h"
#include "runtime/reactive_property.h"

namespace game::economy {

class PurchaseViewModel;

struct PurchasePayment {
  enum class Type { None = 0, Free = 1, Currency = 3, CurrencyWithTrySellMore = 4 };

  static PurchasePayment CreateForFree(std::optional<std::string> localizationKey);
  static PurchasePayment CreateForCurrency(rewards::RewardCurrency price, bool trySellMore,
                                           std::optional<std::string> localizationKey);
  /// With the usual button text: the currency's icon, then the amount.
  static PurchasePayment CreateForCurrency(const rewards::RewardCurrency& price, bool trySellMore);

  bool IsCurrency() const {
    return TypeOfPayment == Type::Currency || TypeOfPayment == Type::CurrencyWithTrySellMore;
  }

  std::optional<rewards::RewardCurrency> SpendCurrency;
  Type TypeOfPayment = Type::None;
  /// The button's text, in which "{0}" stands for the currency's icon.
  std::optional<std::string> LocalizationKey;
};

struct PurchaseReward {
  static PurchaseReward Create(rewards::RewardList rewards);
  static PurchaseReward Create(std::function<void()> onSuccessPurchase, rewards::RewardList rewards = {});

  rewards::RewardList Rewards;
  std::function<void()> OnSuccessPurchase;
};

enum class PurchaseRequestResult { None = 0, Free = 1, Ad = 2, Currency = 3, Tickets = 4 };

/// How an offer behaves while the server's time is unknown or adverts are switched off.
class IPurchaseInteractionBehavior {
 public:
  virtual ~IPurchaseInteractionBehavior() = default;
  virtual bool NoSyncServerTimeBehavior(PurchaseViewModel& viewModel, PurchasePayment::Type paymentType) = 0;
  virtual void DisableAdsAccessModeInitBehavior(PurchaseViewModel& viewModel) = 0;
  virtual void DisableAdsAccessModeOnClickBehavior(PurchaseViewModel& viewModel) = 0;
  virtual bool IsDisableChangeBehavior() const = 0;
};

/// One offer: what it costs and what it gives. Either may be replaced while its button is shown.
class PurchaseModel {
 public:
  using ViewModelAction = std::function<void(PurchaseViewModel&)>;

  PurchaseModel(PurchasePayment payment, PurchaseReward reward, bool isCheckInternetStatus = false,
                bool isDisableView = false, ViewModelAction disableInitAction = {},
                ViewModelAction disableOnClickAction = {});

  /// Buys as a click would.
  void PurchaseRequest() const { _requested.Emit(); }
  runtime::Observable<> PurchaseRequested() const { return _requested; }

  IPurchaseInteractionBehavior& InteractionBehavior() const { return *_interactionBehavior; }
  PurchaseModel& SetInteractionBehavior(std::unique_ptr<IPurchaseInteractionBehavior> behavior);

  runtime::ReactiveProperty<PurchasePayment> Payment;
  runtime::ReactiveProperty<PurchaseReward> Reward;

 private:
  std::unique_ptr<IPurchaseInteractionBehavior> _interactionBehavior;
  runtime::Subject<> _requested;
};

}  // namespace game::economy
