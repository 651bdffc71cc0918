#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/economy/purchase_view_model.h"
#include "game/rewards/reward_views.h"
#include "windows/controls/text_views.h"

namespace game::economy {

/// An offer on screen: what it gives, and the button that buys it.
class IExchangeView {
 public:
  virtual ~IExchangeView() = default;
  virtual windows::TextButtonView& ExchangeButton() const = 0;
  virtual rewards::AmountableRewardsView& RewardsView() const = 0;
  /// Ends with the view.
  virtual runtime::CompositeDisposable& Disposable() = 0;
};

class ExchangeView final : public engine::Component, public IExchangeView {
 public:
  windows::TextButtonView& ExchangeButton() const override { return *_exchangeButton; }
  rewards::AmountableRewardsView& RewardsView() const override { return *_rewardsView; }
  runtime::CompositeDisposable& Disposable() override { return Scope(); }

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<windows::TextButtonView> _exchangeButton;
  runtime::Ref<rewards::AmountableRewardsView> _rewardsView;
};

/// Sells one model through one view.
class ExchangeViewPresenter {
 public:
  class Factory {
   public:
    explicit Factory(runtime::Container& container) : _container(container) {}
    /// The presenter lives as long as the view.
    void Create(IExchangeView& view, std::shared_ptr<PurchaseModel> model);

   private:
    runtime::Container& _container;
  };

  ExchangeViewPresenter(IExchangeView& view, std::shared_ptr<PurchaseModel> model,
                        PurchaseViewModel::Factory& viewModels);

 private:
  std::unique_ptr<PurchaseViewModel> _viewModel;
};

}  // namespace game::economy
