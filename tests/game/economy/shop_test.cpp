/*
 * Buys boosters through the shop window as a player would. `OpenWith` launches the game with a
 * given purse and opens the shop; a tap on a row then either buys one at once or, when three are
 * affordable, opens the quantity window with its slider. Each test ends by checking that no error
 * was logged.
 */
#include <limits>

#include "engine/ui/button.h"
#include "game/economy/economy_test.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace game::economy {
namespace {

using enum rewards::BoosterType;

class Shop : public EconomyTest {
 protected:
  void OpenWith(int coins) {
    Launch();
    SetCoins(coins);
    TapAndSettle(Place("ButtonCoins"));
  }
  Node& BuyButton(rewards::BoosterType row) {
    // The rows must stand in the order of the enum, because its value is used as the child index.
    return *WindowNode(*this, "Rows").Child(static_cast<size_t>(row)).Find("Buy");
  }
  bool IsOnSale(rewards::BoosterType row) {
    return BuyButton(row).RequireComponent<Button>().IsInteractable();
  }
  void SlideToTheEnd() {
    Press(ScreenPointOf(WindowNode(*this, "Handle")));
    // The handle is dragged level to the right edge of the screen, beyond the end of the slider,
    // so it stops at the largest count.
    const Vec2 end{Engine().GetScreen().size.x, ScreenPointOf(WindowNode(*this, "Handle")).y};
    Move(end);
    Release(end);
  }
  void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }
};

TEST_F(Shop, BelowThreePricesATapBuysOneAndTheShopStaysOpen) {
  // One coin below 3 x 35 = 105. Two taps leave 104 - 70 = 34, so the third finds the button off
  // and buys nothing.
  OpenWith(104);
  EXPECT_THAT(
      ShownTexts(WindowNode(*this, "Rows")),
      ElementsAre("Hint", _, EndsWith(" 35"), "Magnet", _, EndsWith(" 100"), "Compass", _, EndsWith(" 150")));
  EXPECT_TRUE(IsOnSale(Magnet));
  EXPECT_FALSE(IsOnSale(Compass));

  for (int taps = 0; taps < 3; ++taps) TapAndSettle(BuyButton(Hint));
  EXPECT_THAT(ShownTexts(WindowNode(*this, "Balance")), ElementsAre("34"));
  EXPECT_FALSE(IsOnSale(Hint));
  EXPECT_FALSE(IsOnSale(Magnet));
  ExpectSoundLayoutAtEverySize();

  Quit();
  Launch();
  EXPECT_EQ(Coins(), 34);
  EXPECT_EQ(Count(Hint), 2);
}

TEST_F(Shop, FromThreePricesTheSliderChoosesTheCountAndADoubleTapBuysOnce) {
  OpenWith(450);
  TapAndSettle(BuyButton(Compass));
  EXPECT_THAT(OpenWindowNames(*this), ElementsAre("WindowShopConcreteValuable"));
  EXPECT_THAT(ShownTexts(WindowNode(*this, "Body")),
              ElementsAre("450", "Compass", _, "1/3", EndsWith(" 150")));
  SlideToTheEnd();
  EXPECT_THAT(ShownTexts(WindowNode(*this, "Body")),
              ElementsAre("450", "Compass", _, "3/3", EndsWith(" 450")));

  // With 900 coins a second purchase would be affordable, so the 450 left afterwards prove that
  // the second tap did not count.
  SetCoins(900);
  const Vec2 buy = ScreenPointOf(WindowNode(*this, "Buy"));
  Tap(buy);
  Tap(buy);
  SettleWindows(*this);
  EXPECT_EQ(Coins(), 450);
  EXPECT_EQ(Count(Compass), 3);
  EXPECT_TRUE(Get<windows::IWindowsService>().AllClosedAndNotOpening());
}

TEST_F(Shop, ClosingTheQuantityWindowBuysNothing) {
  // Exactly three hints at 35, the smallest purse that opens the quantity window.
  OpenWith(105);
  TapAndSettle(BuyButton(Hint));
  TapAndSettle(WindowNode(*this, "Close"));
  EXPECT_THAT(OpenWindowNames(*this), IsEmpty());
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(Count(Hint), 0);
}

TEST_F(Shop, TheFullestPurseStillFitsAndPaysTheExactPrice) {
  constexpr int kMost = std::numeric_limits<int>::max();
  OpenWith(kMost);
  TapAndSettle(BuyButton(Hint));
  SlideToTheEnd();
  ExpectSoundLayoutAtEverySize();
  TapAndSettle(WindowNode(*this, "Buy"));
  // 2,147,483,647 / 35 makes 61,356,675 hints and leaves 22 coins, so neither the count nor the
  // price may be rounded on the way.
  EXPECT_EQ(Count(Hint), kMost / 35);
  EXPECT_EQ(Coins(), kMost % 35);
}

}  // namespace
}  // namespace game::economy
