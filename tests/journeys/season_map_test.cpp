/*
 * Checks what the lobby's map shows for a given save and what tapping it leads to: pins, locks,
 * start windows, season purchases and the HUD. Each test builds a SavedGame, hands it to a Player
 * and lets it tap as a user would, then reads pins, windows, coins and user models. The helpers
 * turn pins into season names and reach a season's lock and clouds through the pins setup. Most
 * steps wait for the lobby or a window first, because the screen changes over several frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/messages/message_broker.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "game/dialogues/messages.h"
#include "game/economy/user_data.h"
#include "game/lobby/pins_setup.h"
#include "game/lobby/season_locker_presenter.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace game;
using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr const char* kStoryPin = "NarrativeEpisodePinView";
constexpr const char* kStandardPin = "StandardEpisodePinView";
constexpr const char* kUniquePin = "StandardEpisodePinViewUnique";

// A pin's id is the name of its season. The names keep the order in which Find returns the pins,
// and ElementsAre checks that order as well as the number of pins.
Names SeasonsWith(Player& player, std::string_view pinClass) {
  Names seasons;
  for (const playtest::FoundNode& pin : player.Find(pinClass)) seasons.push_back(pin.id);
  return seasons;
}

// Throws std::out_of_range for a season that was open when the game started, which the first test
// uses to show that Summer has no lock.
const lobby::SeasonLockerView& LockerOf(Player& player, const std::string& season) {
  return player.Get<lobby::IPinsSetup>().GetLockerPresenter(season).View();
}

void CloseWindow(Player& player) {
  player.TapInWindow("Close");
  player.WaitForLobby();
}

TEST(SeasonMap, EachSeasonShowsItsPinsOrALockAndTheCameraIsOnTheStory) {
  Player player(SavedGame{.story = "3", .seasons = {{"Spring", 2000, 1}, {"Summer", 5000, .8f}}});
  player.WaitForLobby();

  EXPECT_THAT(SeasonsWith(player, kStandardPin), ElementsAre("Spring"));
  EXPECT_THAT(SeasonsWith(player, kUniquePin), ElementsAre("Spring"));
  ASSERT_THAT(SeasonsWith(player, kStoryPin), ElementsAre("Summer"));
  // The save opens Spring and Summer, so the two locks left belong to Autumn and Winter.
  EXPECT_EQ(player.Find("SeasonLockImageView").size(), 2u);
  EXPECT_THROW(LockerOf(player, "Summer"), std::out_of_range);

  // The point (540, 960) is the middle of a 1080 by 1920 screen. The story's pin may be off it by
  // less than two pixels, which leaves room for rounding.
  EXPECT_LT(glm::distance(player.Find(kStoryPin)[0].rect.Center(), {540, 960}), 2);
  EXPECT_EQ(player.Get<lobby::IPinsSetup>().PinNarrative()->Character->GetSprite()->name, "Player_item");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(SeasonMap, TheUniquePinExplainsItselfUntilTheSeasonHasAllItsStars) {
  // At 4.9 stars the pin still has to explain itself, so the rating must not be rounded up to
  // five. The second player has the full five, and the same tap opens the start window instead.
  Player almost(SavedGame{.story = "1", .seasons = {{"Spring", 76000, 4.9f}}});
  almost.TapOn(kUniquePin);
  almost.WaitForWindow("WindowReachStarInfo");
  EXPECT_TRUE(almost.Reads("five stars at Clover Farm"));

  Player player(SavedGame{.story = "1", .seasons = {{"Spring", 78000, 5}}});
  player.TapOn(kUniquePin);
  player.WaitForWindow("WindowEpisodeStart");
  EXPECT_TRUE(player.Reads("Spring, Blossom Garden"));
  EXPECT_FALSE(player.Reads("Search Clover Farm"));
  player.TapInWindow("Play");
  player.WaitForEpisode();
  EXPECT_EQ(player.Find("EpisodeView").at(0).name, "Spring_1_u");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(SeasonMap, ThePinAndItsWindowWarnOfATimedEpisode) {
  // The two saves differ only in the number of the standard episode: the fourth has no clock, the
  // fifth has one. Both the pin's timer and the window's text must agree with that.
  for (const auto [number, isTimed] : {std::pair{4, false}, {5, true}}) {
    Player player(SavedGame{.story = "3", .seasons = {{.id = "Spring", .standardEpisode = number}}});
    player.TapOn(kStandardPin);
    player.WaitForWindow("WindowEpisodeStart");
    EXPECT_EQ(player.Find(kStandardPin).at(0).node->Find("Timer")->IsActive(), isTimed) << number;
    EXPECT_EQ(player.Reads("against the clock"), isTimed) << number;
  }
}

TEST(SeasonMap, TheStartWindowVoicesItsTaskUntilItCloses) {
  Player player(SavedGame{.story = "1"});
  player.WaitForLobby();
  Names heard;
  // Subscribed before the pin is tapped, so that a phrase sent too early, with the tap itself,
  // would be caught by the IsEmpty check below.
  const auto listening =
      player.Get<core::IMessageBrokerService>().Receive<dialogues::MessagePhrase>().Subscribe(
          [&](const dialogues::MessagePhrase& phrase) {
            heard.push_back(std::string(phrase.Placement()) + (phrase.IsStopped ? " stops" : " starts"));
          });

  player.TapOn(kStoryPin);
  EXPECT_THAT(heard, IsEmpty());
  player.WaitForWindow("WindowEpisodeStart");
  EXPECT_TRUE(player.Reads("Search Clover Farm"));
  EXPECT_TRUE(player.Reads("50"));
  CloseWindow(player);
  // Exactly one start and one stop are allowed: closing the window has to silence the voice, and
  // the window must not begin the task a second time.
  EXPECT_THAT(heard, ElementsAre("task_1 starts", "task_1 stops"));
}

TEST(SeasonMap, ABoughtSeasonClearsBehindLockedTouchesAndStaysBought) {
  Player player(SavedGame{.story = "3", .coins = 130});
  player.WaitForLobby();
  // The view is copied, and the cloud's renderer fetched, while the season is still locked. Both
  // are used after the purchase without asking for the locker again.
  const lobby::SeasonLockerView locker = LockerOf(player, "Summer");
  const auto* cloud = locker.Clouds->GetComponentInChildren<engine::SpriteRenderer>();

  player.TapWhenReached(locker.LockImageView->GetNode());
  player.WaitForWindow("WindowSeasonUnlock");
  EXPECT_TRUE(player.Reads("Summer, Seashell Harbour"));
  EXPECT_TRUE(player.Reads("The story goes on here"));
  EXPECT_FALSE(player.Reads("Not enough coins"));
  player.TapInWindow("Buy");
  // Summer costs 100, so 130 coins leave 30. They are taken at the tap, before the clouds have
  // cleared.
  EXPECT_EQ(player.Coins(), 30);

  // Half-faded clouds mark the middle of the clearing. At that moment the window is already gone,
  // touches are still locked and the story's pin has not appeared; once the lobby is ready, the
  // clouds are at zero and the pin is there.
  player.WaitFor("the clouds to thin", [&] { return cloud->Alpha() < .5f; });
  EXPECT_THAT(player.State().windows, IsEmpty());
  EXPECT_TRUE(player.State().touchLocked);
  EXPECT_THAT(SeasonsWith(player, kStoryPin), IsEmpty());

  player.WaitForLobby();
  EXPECT_EQ(cloud->Alpha(), 0);
  EXPECT_THAT(SeasonsWith(player, kStoryPin), ElementsAre("Summer"));
  player.Restart();
  player.StartStoryEpisode();
  EXPECT_EQ(player.Coins(), 30);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(SeasonMap, QuittingAtAnyMomentOfAPurchaseKeepsTheSeasonThatWasPaidFor) {
  // The game is restarted at three different moments after the tap on Buy. Whichever it is, the
  // 100 coins must be gone and Summer open, so payment and unlocking may not be saved apart from
  // each other.
  for (const int frames : {0, 10, 35}) {
    Player player(SavedGame{.story = "3", .coins = 100});
    player.WaitForLobby();
    player.TapWhenReached(LockerOf(player, "Summer").LockImageView->GetNode());
    player.WaitForWindow("WindowSeasonUnlock");
    player.TapInWindow("Buy");
    player.Frames(frames);
    player.Restart();
    player.WaitForLobby();
    EXPECT_THAT(SeasonsWith(player, kStoryPin), ElementsAre("Summer")) << frames;
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_THAT(player.Errors(), IsEmpty());
  }
}

TEST(SeasonMap, ASeasonIsNotSoldForTooFewCoins) {
  Player player(SavedGame{.story = "3", .coins = 249});
  player.WaitForLobby();
  player.TapWhenReached(LockerOf(player, "Autumn").LockImageView->GetNode());
  player.WaitForWindow("WindowSeasonUnlock");
  EXPECT_TRUE(player.Reads("Not enough coins"));
  // The story waits in Summer, so the window for Autumn must not promise that it goes on there.
  EXPECT_FALSE(player.Reads("The story goes on here"));

  player.TapInWindow("Buy");
  // Gives a wrongly accepted purchase time to close the window or take the coins; checked at once,
  // the test could pass before anything had happened.
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("WindowSeasonUnlock"));
  EXPECT_EQ(player.Coins(), 249);
  EXPECT_FALSE(player.Progress().IsSeasonUnlocked("Autumn"));
}

TEST(SeasonMap, OnlyTheStorysLockAsksForAttentionAndOnlyWhileItCanBePaid) {
  Player player(SavedGame{.story = "3", .coins = 99});
  player.WaitForLobby();
  // The coins are changed in the running game and not through a save, so the mark has to follow
  // the purse while the lobby is open. With 99 coins Summer's price of 100 is one short, 99 + 900
  // = 999 covers it, and taking 900 away brings back 99.
  auto& purse = player.Get<core::IUserDataProvider<economy::CurrencyStorage>>().Data();
  const auto isMarked = [&](const char* season) {
    return LockerOf(player, season).LockImageView->Alert->IsActive();
  };

  EXPECT_FALSE(isMarked("Summer"));
  purse.ChangeAmount(rewards::CurrencyType::Coin, 900);
  EXPECT_TRUE(isMarked("Summer"));
  EXPECT_FALSE(isMarked("Autumn"));
  purse.ChangeAmount(rewards::CurrencyType::Coin, -900);
  EXPECT_FALSE(isMarked("Summer"));
}

TEST(SeasonMap, TheHudKeepsItsPlaceThroughPansAndZoomsAndOpensItsWindows) {
  Player player(SavedGame{.story = "1"});
  player.WaitForLobby();
  const engine::Vec2 place = player.Find("ButtonCoins").at(0).rect.min;
  const engine::Vec2 pinBefore = player.Find(kStoryPin).at(0).rect.min;

  player.PanTo({5, 0});
  player.Wheel(1);
  EXPECT_LT(glm::distance(player.Find("ButtonCoins").at(0).rect.min, place), 1);
  // The pin has to move more than 500 pixels to prove that the pan and the zoom took effect.
  // Without this, a HUD that stays within one pixel would prove nothing.
  EXPECT_GT(glm::distance(player.Find(kStoryPin).at(0).rect.min, pinBefore), 500);

  for (const auto [button, window] :
       {std::pair{"ButtonCoins", "WindowShop"}, {"ButtonCollections", "WindowCollections"}}) {
    player.TapOn(button);
    player.WaitForWindow(window);
    CloseWindow(player);
  }
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
