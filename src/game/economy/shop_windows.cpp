/*
 * Runs the shop's windows. `WindowShop` gives each priced booster a row with its own purchase
 * model, and buying there may lead to `WindowShopConcreteValuable`. That window rewrites its model
 * as the slider moves, and the button follows because its view model observes the same object.
 */
#include "game/economy/shop_windows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/booster_prices.h"
#include "game/economy/currency_exchange.h"
#include "game/rewards/reward_arithmetic.h"
#include "windows/windows_service.h"

using namespace engine;
using namespace game::rewards;

namespace game::economy {

void WindowShop::Describe(Settings& setting) {
  Window::Describe(setting);
  setting("ExchangeViewTemplate", _exchangeViewTemplate);
  setting("ExchangeViewsArea", _exchangeViewsArea);
}

void WindowShop::OnOpening() {
  for (const auto& [type, price] : Resolve<IBoosterPrices>().Prices()) {
    auto& row =
        Resolve<Instantiator>().Instantiate<ExchangeView>(_exchangeViewTemplate, _exchangeViewsArea.Get());
    const RewardList rewards{Boosters(type, 1)};
    row.RewardsView().Setup(rewards, true);
    // The `true` lets a player who can afford several go on to the window that asks for a count.
    Resolve<ExchangeViewPresenter::Factory>().Create(
        row, std::make_shared<PurchaseModel>(PurchasePayment::CreateForCurrency(price, true),
                                             PurchaseReward::Create(rewards)));
  }
}

void WindowShopConcreteValuable::Describe(Settings& setting) {
  PayloadWindow::Describe(setting);
  setting("ExchangeView", _exchangeView);
  setting("Slider", _slider);
  setting("TextRewardAmount", _textRewardAmount);
}

void WindowShopConcreteValuable::OnOpening(const Payload& payload) {
  _purchaseModel = payload.PurchaseModel;
  const RewardList rewards = _purchaseModel->Reward.Value().Rewards;
  const auto price = _purchaseModel->Payment.Value().SpendCurrency;
  const auto* booster = rewards.empty() ? nullptr : As<RewardBooster>(rewards.front());
  // Checked before the model is changed, since `UpdateReward` writes to the first reward and
  // multiplies the price.
  if (!booster || !price) throw std::invalid_argument("Only a booster with a price is sold by the count");
  _boosterType = booster->BoosterType;
  _initialPrice = *price;

  // From here on a successful purchase closes the window. `UpdateReward` copies the whole reward,
  // so the callback survives each change of count.
  _purchaseModel->Reward.SetAndForceNotify(
      PurchaseReward::Create([&windows = Windows()] { windows.CloseTopmostWindow(); }, rewards));
  _exchangeView->RewardsView().Setup({rewards.front()}, true);
  Resolve<ExchangeViewPresenter::Factory>().Create(*_exchangeView, _purchaseModel);

  // Must be known before the slider reports a value, because the handler limits the count to it.
  _maxCount = Resolve<ICurrencyExchangeService>().MaxCountOfValuableWithPrice(_initialPrice);
  _slider->OnValueChanged().Subscribe(Scope(), [this](float value) {
    // A huge maximum may be rounded up on its way through the slider's float.
    UpdateReward(static_cast<int>(std::min<double>(value, _maxCount)));
  });
  // For example, 16,777,219 becomes 16,777,220 as a float; the handler's comparison in double
  // brings it back.
  _slider->SetMaxValue(static_cast<float>(_maxCount));
  UpdateReward(1);
}

// Works from the initial price rather than the last total, so changes do not compound: at 100
// each, a count of 3 costs 300, and going back to 2 costs 200.
void WindowShopConcreteValuable::UpdateReward(int count) {
  _textRewardAmount->SetText(fmt::format("{}/{}", count, _maxCount));

  PurchaseReward reward = _purchaseModel->Reward.Value();
  reward.Rewards.front() = Boosters(_boosterType, count);
  _purchaseModel->Reward.SetAndForceNotify(std::move(reward));

  // The product of two ints fits in 64 bits, so it cannot overflow before `ClampAmount` gets it.
  const RewardCurrency total(_initialPrice.CurrencyType, ClampAmount(int64_t{count} * _initialPrice.Value));
  _purchaseModel->Payment.SetAndForceNotify(PurchasePayment::CreateForCurrency(total, false));
}

void ButtonCoins::Execute() { Resolve<windows::IWindowsService>().OpenInCurrentLayer<WindowShop>(); }

}  // namespace game::economy
