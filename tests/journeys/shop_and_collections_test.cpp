/*
 * Spends and earns coins through the lobby's shop and collections windows and checks that the
 * amounts are right and survive a restart. The tests open a window by its lobby button, tap inside
 * it and read coins and boosters from the stored user data. Booster counts are compared with those
 * noted at the start, since the saves do not set them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/economy/user_data.h"
#include "playtest/inspection.h"
#include "support/app/player.h"

namespace {

using namespace game;
using rewards::BoosterType;
using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::IsEmpty;

int Boosters(Player& player, BoosterType type) {
  return player.Get<core::IUserDataProvider<economy::BoosterStorage>>().Data().GetAmount(type);
}

// Waits for the lobby before tapping and for the window afterwards, so it can follow a restart or
// a closed window directly.
void OpenFromLobby(Player& player, std::string_view button, std::string_view window) {
  player.WaitForLobby();
  player.TapOn(button);
  player.WaitForWindow(window);
}

void CloseWindow(Player& player) {
  player.TapInWindow("Close");
  player.WaitForLobby();
}

/// The shop's row of that booster.
runtime::Ref<engine::Node> BuyButtonOf(Player& player, BoosterType type) {
  // The booster's enum value serves as the index of its row, so the rows must stand in the order
  // of the enum; at() throws if there are too few.
  return player.Find("ExchangeView").at(static_cast<size_t>(type)).node->Find("Buy");
}

TEST(BuyingBoosters, SellsOneBoosterAtATapAndMoreByTheSlider) {
  Player player(SavedGame{.story = "1", .coins = 340});
  player.WaitForLobby();
  const int hints = Boosters(player, BoosterType::Hint);
  const int compasses = Boosters(player, BoosterType::Compass);
  OpenFromLobby(player, "ButtonCoins", "WindowShop");

  // 340 coins do not cover three compasses, so the row sells one and the shop stays.
  player.TapWhenReached(BuyButtonOf(player, BoosterType::Compass));
  player.WaitForWindow("WindowShop");
  // A compass costs 340 - 190 = 150. Two would cost 300 and three 450.
  EXPECT_EQ(player.Coins(), 190);
  EXPECT_EQ(Boosters(player, BoosterType::Compass), compasses + 1);

  // 190 coins cover five hints: the row asks how many.
  player.TapWhenReached(BuyButtonOf(player, BoosterType::Hint));
  player.WaitForWindow("WindowShopConcreteValuable");
  // A hint costs 35, so five take 175 of the 190 coins and a sixth, at 210 in total, is out of
  // reach. That makes 5 the slider's upper end.
  EXPECT_TRUE(player.Reads("1/5"));
  const playtest::FoundNode slider = player.Find("Slider").at(0);
  const std::optional<engine::Vec2> handle =
      playtest::TapPointOf(player.GetEngine(), *slider.node->Find("Handle"));
  // Stops the test when the handle has no point to tap, since the next line dereferences it.
  ASSERT_TRUE(handle);
  // Dragged 40 pixels past the right end, so that the handle reaches the last step wherever on it
  // the drag began. The slider has to stop at 5 and not run on.
  player.Drag(*handle, {slider.rect.max.x + 40, handle->y});
  EXPECT_TRUE(player.Reads("5/5"));
  EXPECT_TRUE(player.Reads("175"));
  player.TapInWindow("Buy");
  player.WaitForLobby();
  EXPECT_EQ(player.Coins(), 15);
  EXPECT_EQ(Boosters(player, BoosterType::Hint), hints + 5);

  player.Restart();
  player.WaitForLobby();
  EXPECT_EQ(player.Coins(), 15);
  EXPECT_EQ(Boosters(player, BoosterType::Hint), hints + 5);
  EXPECT_EQ(Boosters(player, BoosterType::Compass), compasses + 1);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(ClaimingCollections, ACompleteOneIsClaimedOnceWhateverIsTappedAfterwards) {
  Player player(SavedGame{.story = "1", .coins = 0, .hasMusicBox = true});
  player.WaitForLobby();
  const int compasses = Boosters(player, BoosterType::Compass);
  OpenFromLobby(player, "ButtonCollections", "WindowCollections");
  player.TapInWindow("ClaimButton");
  // The second tap follows at once and must add nothing: the totals below are those of a single
  // reward, 200 coins and one compass.
  player.TapInWindow("ClaimButton");
  EXPECT_EQ(player.Coins(), 200);
  EXPECT_EQ(Boosters(player, BoosterType::Compass), compasses + 1);
  EXPECT_THAT(player.ClaimedCollections(), ElementsAre("MusicBox"));
  CloseWindow(player);

  // The first visit falls in the session of the claim, the second comes after a restart. Between
  // them they show that the claim is remembered in memory and in the save.
  for (int visit = 0; visit < 2; ++visit) {
    OpenFromLobby(player, "ButtonCollections", "WindowCollections");
    EXPECT_TRUE(player.Reads("Completed"));
    player.TapInWindow("ClaimButton");
    CloseWindow(player);
    player.Restart();
  }
  player.WaitForLobby();
  EXPECT_EQ(player.Coins(), 200);
  EXPECT_EQ(Boosters(player, BoosterType::Compass), compasses + 1);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
