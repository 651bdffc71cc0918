/*
 * Keeps a button in step with an offer and buys on request. `SetModel` creates a strategy for the
 * model, then listens to its payment, to changes of valuables, to clicks and to requests made from
 * code; the last two both end in `RequestPurchase`, which publishes the result. These
 * subscriptions share `_subscriptions`, so a new model or `Dispose` ends them together.
 */
#include "game/economy/purchase_view_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/economy/text_sprite_provider.h"
#include "game/economy/valuable_change_observer.h"

using namespace windows;

namespace game::economy {

PurchaseViewModel& PurchaseViewModel::SetModel(std::shared_ptr<PurchaseModel> model) {
  // Comes first because the earlier handlers capture `this` and would otherwise act on the new
  // model as well, buying twice on a click.
  _subscriptions.Clear();
  _model = std::move(model);
  ButtonViewModel.SetButtonActive(true);
  ButtonViewModel.OnClickExecute().Subscribe(_subscriptions, [this] { RequestPurchase(); });
  TextViewModel.IsActive.Set(true);
  // Must precede the payment subscription, whose handler asks the strategy. Otherwise a first
  // model would find none and count as unavailable, and a later one would be judged by the earlier
  // offer.
  _strategy = _strategies.Create(_model);
  _model->Payment.Subscribe(_subscriptions,
                            [this](const PurchasePayment& payment) { ObservePayment(payment); });
  _valuables.OnValuableChanged().Subscribe(_subscriptions, [this] {
    // Free offers do not depend on coins. A currency offer is switched both on and off here, while
    // `ObservePayment` only switches it off.
    if (_model->Payment.Value().IsCurrency())
      ButtonViewModel.SetInteractable(IsPurchaseAvailable(/*handleFail=*/false));
  });
  _model->PurchaseRequested().Subscribe(_subscriptions, [this] { RequestPurchase(); });
  return *this;
}

PurchaseViewModel& PurchaseViewModel::BindView(ITextButtonView& view) {
  Binder::Bind(view, TextViewModel);
  Binder::Bind(view, ButtonViewModel);
  // Held by the view's scope, so it outlasts a change of model.
  IsActive.Subscribe(view.Disposable(), [&view](bool active) { view.SetActive(active); });
  return *this;
}

PurchaseViewModel& PurchaseViewModel::BindView(ITextView& view) {
  Binder::Bind(view, TextViewModel);
  return *this;
}

PurchaseViewModel& PurchaseViewModel::BindView(IButtonView& view) {
  Binder::Bind(view, ButtonViewModel);
  return *this;
}

void PurchaseViewModel::AddIconToArguments(const LocalizationArguments& arguments) {
  const std::string icon = GetTextIcon();
  // With no icon to add, or one already in front, the arguments are kept as given, repeats
  // included.
  if (icon.empty() || (!arguments.empty() && _sprites.IsTextSprite(arguments.front()))) {
    TextViewModel.LocalizationArgs = arguments;
    return;
  }
  LocalizationArguments distinct{icon};
  // Repeats are dropped, later copies of the icon too: with icon X, the arguments 5, X, 5 become
  // X, 5.
  for (const std::string& argument : arguments)
    if (std::ranges::find(distinct, argument) == distinct.end()) distinct.push_back(argument);
  TextViewModel.LocalizationArgs = std::move(distinct);
}

void PurchaseViewModel::SetArgumentsToLocalizationText(const LocalizationArguments& arguments) {
  AddIconToArguments(arguments);
  // The text itself is unchanged; sending it again makes its listeners run with the new arguments.
  TextViewModel.Text.SetAndForceNotify(TextViewModel.Text.Value());
}

void PurchaseViewModel::ObservePayment(const PurchasePayment& payment) {
  if (!IsPurchaseAvailable(/*handleFail=*/false)) ButtonViewModel.SetInteractable(false);
  if (!payment.LocalizationKey) return;
  TextViewModel.IsLocalized = true;
  // "{0}250" becomes the icon followed by 250. A free payment has no icon, so its "{0}" becomes
  // nothing. A malformed pattern makes `fmt::format` throw.
  TextViewModel.Text.SetAndForceNotify(fmt::format(fmt::runtime(*payment.LocalizationKey), GetTextIcon()));
}

void PurchaseViewModel::RequestPurchase() {
  _result.Set(IsPurchaseAvailable(/*handleFail=*/true) ? _strategy->PurchaseRequest()
                                                       : PurchaseRequestResult::None);
}

std::string PurchaseViewModel::GetTextIcon() const {
  if (!_model) return {};
  const PurchasePayment& payment = _model->Payment.Value();
  if (!payment.IsCurrency() || !payment.SpendCurrency) return {};
  return std::string(_sprites.GetTextSprite(payment.SpendCurrency->CurrencyType));
}

PurchaseModel& BindViewModel(const std::shared_ptr<PurchaseModel>& model, PurchaseViewModel& viewModel) {
  viewModel.SetModel(model);
  return *model;
}

PurchaseModel& BindAll(const std::shared_ptr<PurchaseModel>& model, PurchaseViewModel& viewModel,
                       ITextButtonView& view) {
  viewModel.SetModel(model).BindView(view);
  return *model;
}

}  // namespace game::economy
