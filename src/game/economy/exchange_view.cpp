/*
 * Joins an offer's view to its model through a presenter, which owns the button's view model.
 */
#include "game/economy/exchange_view.h"

#include <utility>

#include "engine/scene/settings.h"

namespace game::economy {

void ExchangeView::Describe(engine::Settings& setting) {
  setting("ExchangeButton", _exchangeButton);
  setting("RewardsView", _rewardsView);
}

ExchangeViewPresenter::ExchangeViewPresenter(IExchangeView& view, std::shared_ptr<PurchaseModel> model,
                                             PurchaseViewModel::Factory& viewModels)
    : _viewModel(viewModels.Create()) {
  _viewModel->SetModel(std::move(model)).BindView(view.ExchangeButton());
}

void ExchangeViewPresenter::Factory::Create(IExchangeView& view, std::shared_ptr<PurchaseModel> model) {
  std::shared_ptr presenter = _container.Create<ExchangeViewPresenter>(view, std::move(model));
  // The closure carries the presenter past the end of this method, and disposing drops it.
  // `mutable` is needed because `reset` changes the captured pointer.
  view.Disposable().Add(runtime::Subscription::OnDispose([presenter]() mutable { presenter.reset(); }));
}

}  // namespace game::economy
