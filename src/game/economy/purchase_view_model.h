#pragma once

#include <memory>
#include <string>

#include "game/economy/purchase_model.h"
#include "game/economy/purchase_strategy.h"
#include "runtime/factory.h"
#include "windows/controls/view_models.h"

namespace game::economy {

class ITextSpriteProvider;
class IValuableChangeObserver;

/// Turns a `PurchaseModel` into one button's text and state, and buys on its clicks. Whoever shows the
/// button owns the view model:
///
///   _purchase = Resolve<PurchaseViewModel::Factory>().Create();
///   BindAll(model, *_purchase, *_button);
class PurchaseViewModel {
 public:
  using Factory = runtime::Factory<PurchaseViewModel>;

  PurchaseViewModel(IValuableChangeObserver& valuables, ITextSpriteProvider& sprites,
                    IPurchaseStrategyFactory& strategies)
      : _valuables(valuables), _sprites(sprites), _strategies(strategies) {}

  /// Lets go of an earlier model.
  PurchaseViewModel& SetModel(std::shared_ptr<PurchaseModel> model);
  PurchaseViewModel& BindView(windows::ITextButtonView& view);
  PurchaseViewModel& BindView(windows::ITextView& view);
  PurchaseViewModel& BindView(windows::IButtonView& view);

  bool IsPurchaseAvailable(bool handleFail) const {
    return _strategy && _strategy->IsPurchaseAvailable(handleFail);
  }
  /// The result of the latest attempt.
  const runtime::ReactiveProperty<PurchaseRequestResult>& OnPurchaseRequestResult() const { return _result; }

  /// Sets the text's arguments, with the currency's icon first unless an icon is there already.
  void AddIconToArguments(const windows::LocalizationArguments& arguments);
  /// The same, and shows the text again.
  void SetArgumentsToLocalizationText(const windows::LocalizationArguments& arguments);
  void Dispose() { _subscriptions.Clear(); }

  runtime::ReactiveProperty<bool> IsActive{true};
  windows::ButtonViewModel ButtonViewModel;
  windows::TextViewModel TextViewModel;

 private:
  void ObservePayment(const PurchasePayment& payment);
  void RequestPurchase();
  std::string GetTextIcon() const;

  IValuableChangeObserver& _valuables;
  ITextSpriteProvider& _sprites;
  IPurchaseStrategyFactory& _strategies;
  std::shared_ptr<PurchaseModel> _model;
  std::unique_ptr<IPurchaseStrategy> _strategy;
  runtime::ReactiveProperty<PurchaseRequestResult> _result;
  runtime::CompositeDisposable _subscriptions;
};

/// Both give back the model; the second also binds the button.
PurchaseModel& BindViewModel(const std::shared_ptr<PurchaseModel>& model, PurchaseViewModel& viewModel);
PurchaseModel& BindAll(const std::shared_ptr<PurchaseModel>& model, PurchaseViewModel& viewModel,
                       windows::ITextButtonView& view);

class IPurchaseButtonViewModelFactory {
 public:
  virtual ~IPurchaseButtonViewModelFactory() = default;
  /// May be null.
  virtual std::unique_ptr<PurchaseViewModel> Create() = 0;
};

/// The factory that makes none. Buttons that sell something use `PurchaseViewModel::Factory`.
class PurchaseButtonViewModelFactory final : public IPurchaseButtonViewModelFactory {
 public:
  std::unique_ptr<PurchaseViewModel> Create() override { return nullptr; }
};

}  // namespace game::economy
