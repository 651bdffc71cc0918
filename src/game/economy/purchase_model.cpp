/*
 * Builds offers out of a payment, a reward and an interaction behaviour. The static creators keep
 * a payment's type and price in step: a free one has no price, a currency one carries its own.
 * `PurchaseModel` holds payment and reward as reactive properties, so subscribers hear of a
 * replacement, while the behaviour is a plain pointer that is swapped without notice.
 */
#include "game/economy/purchase_model.h"

#include <utility>

#include "game/economy/purchase_view_model.h"

using namespace game::rewards;

namespace game::economy {
namespace {

class PurchaseInteractionBehavior final : public IPurchaseInteractionBehavior {
 public:
  PurchaseInteractionBehavior(bool isCheckInternetStatus, bool isDisableView,
                              PurchaseModel::ViewModelAction initAction,
                              PurchaseModel::ViewModelAction onClickAction)
      : _isCheckInternetStatus(isCheckInternetStatus),
        _isDisableView(isDisableView),
        _initAction(std::move(initAction)),
        _onClickAction(std::move(onClickAction)) {}

  bool NoSyncServerTimeBehavior(PurchaseViewModel&, PurchasePayment::Type) override {
    return !_isCheckInternetStatus;
  }
  void DisableAdsAccessModeInitBehavior(PurchaseViewModel& viewModel) override {
    // An action takes the place of the default entirely. With one set, `_isDisableView` is not
    // read here, so the action itself must set `IsActive` to hide the button.
    _initAction ? _initAction(viewModel) : viewModel.IsActive.Set(!_isDisableView);
  }
  void DisableAdsAccessModeOnClickBehavior(PurchaseViewModel& viewModel) override {
    if (_onClickAction) _onClickAction(viewModel);
  }
  // The internet flag does not count towards this answer.
  bool IsDisableChangeBehavior() const override { return _isDisableView || _initAction || _onClickAction; }

 private:
  bool _isCheckInternetStatus;
  bool _isDisableView;
  PurchaseModel::ViewModelAction _initAction;
  PurchaseModel::ViewModelAction _onClickAction;
};

}  // namespace

PurchasePayment PurchasePayment::CreateForFree(std::optional<std::string> localizationKey) {
  return {std::nullopt, Type::Free, std::move(localizationKey)};
}

PurchasePayment PurchasePayment::CreateForCurrency(RewardCurrency price, bool trySellMore,
                                                   std::optional<std::string> localizationKey) {
  return {std::move(price), trySellMore ? Type::CurrencyWithTrySellMore : Type::Currency,
          std::move(localizationKey)};
}

PurchasePayment PurchasePayment::CreateForCurrency(const RewardCurrency& price, bool trySellMore) {
  // A price of 250 gives "{0}250". Passing the text selects the overload with three parameters, so
  // this does not call itself.
  return CreateForCurrency(price, trySellMore, "{0}" + std::to_string(price.Value));
}

// The empty braces leave `OnSuccessPurchase` unset, which the purchase strategy tests for before
// calling it.
PurchaseReward PurchaseReward::Create(RewardList rewards) { return {std::move(rewards), {}}; }

PurchaseReward PurchaseReward::Create(std::function<void()> onSuccessPurchase, RewardList rewards) {
  return {std::move(rewards), std::move(onSuccessPurchase)};
}

// The last four arguments only feed the default behaviour, so they lose their effect once
// `SetInteractionBehavior` replaces it.
PurchaseModel::PurchaseModel(PurchasePayment payment, PurchaseReward reward, bool isCheckInternetStatus,
                             bool isDisableView, ViewModelAction disableInitAction,
                             ViewModelAction disableOnClickAction)
    : Payment(std::move(payment)),
      Reward(std::move(reward)),
      _interactionBehavior(std::make_unique<PurchaseInteractionBehavior>(isCheckInternetStatus, isDisableView,
                                                                         std::move(disableInitAction),
                                                                         std::move(disableOnClickAction))) {}

// Destroys the earlier behaviour, so a reference taken from `InteractionBehavior()` must not be
// kept across this call. `behavior` must not be null, as that accessor dereferences it unchecked.
PurchaseModel& PurchaseModel::SetInteractionBehavior(std::unique_ptr<IPurchaseInteractionBehavior> behavior) {
  _interactionBehavior = std::move(behavior);
  return *this;
}

}  // namespace game::economy
