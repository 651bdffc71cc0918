#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/economy/exchange_view.h"
#include "game/economy/purchase_model.h"
#include "windows/controls/action_button.h"
#include "windows/window.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game::economy {

/// Sells each booster for coins, a row to a booster.
class WindowShop final : public windows::Window {
 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening() override;

  engine::TemplatePtr _exchangeViewTemplate;
  runtime::Ref<engine::Node> _exchangeViewsArea;
};

struct ConcreteValuablePayload {
  /// The offer of one booster. The window changes it to the count chosen.
  std::shared_ptr<economy::PurchaseModel> PurchaseModel;
};

/// Lets the player choose how many of one booster to buy, and closes on the purchase.
class WindowShopConcreteValuable final : public windows::PayloadWindow<ConcreteValuablePayload> {
 public:
  using Payload = ConcreteValuablePayload;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;
  void UpdateReward(int count);

  runtime::Ref<ExchangeView> _exchangeView;
  runtime::Ref<engine::Slider> _slider;
  runtime::Ref<engine::Text> _textRewardAmount;
  std::shared_ptr<PurchaseModel> _purchaseModel;
  rewards::RewardCurrency _initialPrice;
  rewards::BoosterType _boosterType{};
  int _maxCount = 0;
};

/// Opens the shop.
class ButtonCoins final : public windows::ActionButton {
 private:
  void Execute() override;
};

}  // namespace game::economy
