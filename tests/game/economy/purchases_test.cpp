/*
 * Follows rewards and payments from the request down to the stored save. The fixture launches the
 * game in its constructor, so each test starts with a running economy and sets its own coins.
 * `Offer` describes what is sold and `Sell` puts a view model on it, which is how the tests see
 * the button's text, state and last result. Stored data is read only after a few frames have
 * passed.
 */
#include <limits>

#include "game/economy/amount_views.h"
#include "game/economy/currency_exchange.h"
#include "game/economy/economy_test.h"
#include "game/economy/purchase_view_model.h"
#include "game/rewards/reward_receiver.h"
#include "game/rewards/text_sprite_assets.h"

using namespace support;
using namespace testing;
using namespace game::rewards;

namespace game::economy {
namespace {

using enum BoosterType;
using Result = PurchaseRequestResult;

constexpr int kMost = std::numeric_limits<int>::max();
const std::string kCoinIcon(TextSpriteAssets::CoinIcon);

RewardCurrency Price(int coins) { return {CurrencyType::Coin, coins}; }

class Purchases : public EconomyTest {
 protected:
  Purchases() { Launch(); }

  /// An offer of one hint.
  std::shared_ptr<PurchaseModel> Offer(PurchasePayment payment) {
    return std::make_shared<PurchaseModel>(
        std::move(payment), PurchaseReward::Create([this] { ++successes; }, {rewards::Boosters(Hint, 1)}));
  }
  std::unique_ptr<PurchaseViewModel> Sell(std::shared_ptr<PurchaseModel> model) {
    auto viewModel = Get<PurchaseViewModel::Factory>().Create();
    viewModel->SetModel(std::move(model));
    return viewModel;
  }

  int successes = 0;
};

TEST_F(Purchases, EveryKindOfRewardReachesItsStoreAndTheSave) {
  // The null among the rewards is passed over and does not keep the collection item after it from
  // arriving.
  Get<IRewardReceiver>().Receive({rewards::Coins(50), rewards::Boosters(Magnet, 2),
                                  std::make_shared<RewardNoAds>(true), nullptr,
                                  std::make_shared<RewardCollectionItem>("trinket_key")});
  Frames(3);
  // Amounts are keyed by the number of their type: "0" for coins here, "1" for the magnet below.
  EXPECT_EQ(StoredSavedData(*this, "CurrenciesStorageUserData"),
            R"({"amounts":{"0":{"Value":50,"HasValue":true}}})");
  EXPECT_THAT(StoredSavedData(*this, "BoostersStorageUserData"), HasSubstr(R"("1":{"Value":2,)"));
  EXPECT_THAT(StoredSavedData(*this, "CollectionsUserData"),
              HasSubstr(R"("trinket_key","IsFound":{"Value":true)"));
}

TEST_F(Purchases, AnExchangeHappensWholeOrNotAtAll) {
  auto& exchange = Get<ICurrencyExchangeService>();
  std::vector<size_t> reported;
  const auto listening = exchange.OnSuccessExchange().Subscribe(
      [&](const Transaction& done) { reported.push_back(done.Rewards.size()); });
  const RewardList goods{rewards::Boosters(Hint, 1), rewards::Boosters(Magnet, 1)};
  SetCoins(149);
  // 149 / 50 leaves 2 whole purchases. A price of zero gives 0 instead of a division by zero.
  EXPECT_EQ(exchange.MaxCountOfValuableWithPrice(Price(50)), 2);
  EXPECT_EQ(exchange.MaxCountOfValuableWithPrice(Price(0)), 0);
  // One coin too many, a negative price, and the lowest int, which has no positive counterpart.
  // None of them may move coins or goods.
  for (const int price : {150, -1, -kMost - 1})
    EXPECT_FALSE(exchange.TryExchange(Price(price), goods)) << price;

  EXPECT_TRUE(exchange.TryExchange(Price(100), goods));
  exchange.Exchange(Price(40), goods[0]);
  // 149 - 100 - 40 leaves 9 coins, so this second exchange for 40 does nothing: no hint, no
  // report.
  exchange.Exchange(Price(40), goods[0]);
  Frames(3);
  // An exchange for no goods at all is still valid and takes the last 9 coins.
  EXPECT_TRUE(exchange.TryExchange(Price(9), {}));
  Frames(3);
  EXPECT_THAT(StoredSavedData(*this, "CurrenciesStorageUserData"), HasSubstr(R"("Value":0)"));
  EXPECT_EQ(Count(Hint), 2);
  EXPECT_EQ(Count(Magnet), 1);
  // Three reports for the three exchanges that succeeded; the refused ones are silent.
  EXPECT_THAT(reported, ElementsAre(2, 2, 1));
}

TEST_F(Purchases, TheButtonFollowsTheCoinsAndReportsEachAttempt) {
  const auto model = Offer(PurchasePayment::CreateForCurrency(Price(35), false));
  const auto button = Sell(model);
  EXPECT_EQ(button->TextViewModel.Text.Value(), kCoinIcon + "35");
  EXPECT_FALSE(button->ButtonViewModel.IsInteractable.Value());
  SetCoins(69);
  EXPECT_TRUE(button->ButtonViewModel.IsInteractable.Value());

  model->PurchaseRequest();
  // 69 - 35 leaves 34, one coin short of another purchase, so the button switches off by itself.
  EXPECT_EQ(button->OnPurchaseRequestResult().Value(), Result::Currency);
  EXPECT_FALSE(button->ButtonViewModel.IsInteractable.Value());
  // Clicking and asking the strategy directly both bypass the disabled button. Each is refused
  // with None, and coins, hints and successes stay as they were.
  button->ButtonViewModel.OnClick();
  EXPECT_EQ(button->OnPurchaseRequestResult().Value(), Result::None);
  EXPECT_EQ(Get<IPurchaseStrategyFactory>().Create(model)->PurchaseRequest(), Result::None);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Count(Hint), 1);
  EXPECT_EQ(Coins(), 34);

  button->SetArgumentsToLocalizationText({"a", "a"});
  // The first argument gives way to the coin icon, the second is kept.
  EXPECT_THAT(button->TextViewModel.LocalizationArgs, Optional(ElementsAre(kCoinIcon, "a")));
}

TEST_F(Purchases, AFreeOfferIsGrantedAndOneOfNoTypeIsAnError) {
  const auto model = Offer(PurchasePayment::CreateForFree("{0}Free"));
  const auto button = Sell(model);
  // A free payment that brings no text of its own still leaves the button reading "Free".
  model->Payment.SetAndForceNotify(PurchasePayment::CreateForFree(std::nullopt));
  EXPECT_EQ(button->TextViewModel.Text.Value(), "Free");
  model->PurchaseRequest();
  EXPECT_EQ(button->OnPurchaseRequestResult().Value(), Result::Free);
  EXPECT_EQ(Count(Hint), 1);
  EXPECT_EQ(successes, 1);

  // An empty payment has no type, and asking to purchase it throws instead of giving the hint
  // away.
  model->Payment.SetAndForceNotify({});
  EXPECT_THROW(model->PurchaseRequest(), std::out_of_range);
}

TEST_F(Purchases, APriceTooLargeToTripleBuysOne) {
  SetCoins(kMost);
  // Three times this price is 4,500,000,000, beyond the int maximum of 2,147,483,647. The check
  // for three prices must not overflow, and since only one is affordable the hint is bought
  // without opening the quantity window.
  Sell(Offer(PurchasePayment::CreateForCurrency(Price(1'500'000'000), true)))->ButtonViewModel.OnClick();
  EXPECT_THAT(OpenWindowNames(*this), IsEmpty());
  EXPECT_EQ(Count(Hint), 1);
}

TEST_F(Purchases, AmountLabelsFollowTheCoinsWhileBound) {
  SetCoins(340);
  const engine::Node& balance = Place("CoinBalance");
  const engine::Node& label = Spawn(R"({"template": "kit/Label",
      "components": {"ValuableAmountView": {"AmountText": "."}, "ValuablesViewsProvider": {"Coins": "."}}})");
  auto binder = Project().Create<ValuablesViewsBinder>(label.RequireComponent<ValuablesViewsProvider>());
  SetCoins(240);
  // Destroying the binder ends the link, so the label stays at 240 while the balance goes on to 5.
  binder.reset();
  SetCoins(5);
  EXPECT_THAT(ShownTexts(label), ElementsAre("240"));
  EXPECT_THAT(ShownTexts(balance), ElementsAre("5"));
}

}  // namespace
}  // namespace game::economy
