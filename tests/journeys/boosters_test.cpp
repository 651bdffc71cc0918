/*
 * Plays with the hint, magnet and compass through their buttons and checks price, effect and what
 * survives leaving or restarting. BoosterUser is a player already inside an episode with a given
 * stock of each booster, and it expects an empty error log when it is destroyed. Tests with a
 * parameter cover what the three share; the others follow one booster's own effect, reading finds
 * from the goals panel and leftovers from the views in the scene. The waits between a use and its
 * check let the effect play out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/boosters/booster_view.h"
#include "game/boosters/compass.h"
#include "game/economy/exchange_view.h"
#include "game/episode/goals/goal_cell.h"
#include "support/app/player.h"
#include "support/windows/window_services.h"

namespace {

using namespace engine;
using namespace game;
using namespace support;
using namespace testing;
using boosters::BoosterView;
using rewards::BoosterType;
using enum BoosterType;

/// Stands in the first standard episode of Spring: 13 items, some in two containers and a heap.
class BoosterUser : public Player {
 public:
  // The times used decide whether the next use is free: 0 still has the free one ahead, while the
  // default of 1 makes each use cost one from the stock.
  explicit BoosterUser(int amount, int timesUsed = 1)
      : Player(SavedGame{
            .story = "3",
            .seasons = {{"Spring"}},
            .coins = 500,
            .boosters = {
                {Hint, amount, timesUsed}, {Magnet, amount, timesUsed}, {Compass, amount, timesUsed}}}) {
    EnterEpisode();
  }
  ~BoosterUser() { EXPECT_THAT(Errors(), IsEmpty()); }

  void EnterEpisode() { StartEpisode("StandardEpisodePinView", "Spring"); }
  BoosterView& ButtonOf(BoosterType booster) {
    for (BoosterView* view : GetEngine().Scenes().FindAll<BoosterView>())
      if (view->BoosterType == booster) return *view;
    throw std::runtime_error("The booster has no button");
  }
  void Use(BoosterType booster) { TapWhenReached(ButtonOf(booster).GetNode()); }
  /// "plus", or what is written on its button.
  std::string LookOf(BoosterType booster) {
    // Looks at the plus first, because the text on the button counts just while the plus is
    // hidden.
    const BoosterView& view = ButtonOf(booster);
    return view.Plus->IsActive() ? "plus" : ShownTexts(view.GetNode()).at(0);
  }

  size_t OpenItems() { return Items().AllNotFoundSearchedItemsIncludingProduced().size(); }
  // Adds what the producers still hold to what can be found right now, so opening a producer moves
  // items between the two parts without changing the sum.
  size_t ItemsLeft() { return OpenItems() + Items().AllNotProducedNotFoundSearchedItems().size(); }
  /// As the goals panel has it.
  int CountedFinds() {
    int finds = 0;
    // std::stoi reads the leading number and ignores what follows; cells that begin with 2 and 3
    // add up to 5.
    for (const auto* cell : GetEngine().Scenes().FindAll<episode::GoalViewItem>())
      finds += std::stoi(cell->ProgressText().GetText());
    return finds;
  }
  /// Where a point of the HUD camera's world, or with `InField` of the episode's, is in the picture.
  Vec2 InHud(Vec2 point) { return InPicture(Get<camera::ICamerasProvider>().HudCamera(), point); }
  Vec2 InField(Vec2 point) { return InPicture(Get<camera::ICamerasProvider>().MainCamera(), point); }

 private:
  Vec2 InPicture(const Camera& camera, Vec2 point) {
    // The camera gives a point in the screen's own orientation, and Flip turns it into the one
    // that taps and drags use.
    return GetEngine().GetScreen().Flip(camera.WorldToScreenPoint(point));
  }
};

class EachBooster : public TestWithParam<BoosterType> {};

INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster, Values(Hint, Magnet, Compass), [](const auto& test) {
  // The name is looked up by position in the list of values, so that list has to keep the order of
  // the enum's names.
  return std::string(EnumNames(test.param)[test.index].name);
});

TEST_P(EachBooster, IsFreeOnceThenCostsOneThenLeadsToTheShop) {
  const BoosterType booster = GetParam();
  BoosterUser player(1, 0);
  EXPECT_EQ(player.LookOf(booster), "Free");
  player.Use(booster);
  // The free use leaves the stock of one untouched.
  EXPECT_EQ(player.LookOf(booster), "1");

  // A new run must remember that the free use is gone, or the button would read Free again.
  player.Restart();
  player.EnterEpisode();
  EXPECT_EQ(player.LookOf(booster), "1");
  player.Use(booster);
  EXPECT_EQ(player.LookOf(booster), "plus");

  const size_t itemsLeft = player.ItemsLeft();
  player.Use(booster);
  player.WaitForWindow("WindowShop");
  // A press without stock must have no effect of its own; a magnet at work would have lowered this
  // count.
  EXPECT_EQ(player.ItemsLeft(), itemsLeft);
  const auto rows = player.GetEngine().Scenes().FindAll<economy::ExchangeView>();
  // The enum value serves as the index of the shop row, so the rows have to come in the order of
  // the enum.
  player.TapWhenReached(rows.at(static_cast<size_t>(booster))->GetNode().Find("Buy"));
  player.WaitForWindow("WindowShopConcreteValuable");
  player.TapInWindow("Buy");
  player.WaitForEpisode();
  EXPECT_EQ(player.LookOf(booster), "1");
  EXPECT_LT(player.Coins(), 500);
}

TEST_P(EachBooster, CanBeLeftInMidUseAndTheEpisodeFinishedLater) {
  const BoosterType booster = GetParam();
  BoosterUser player(3);
  const size_t items = player.ItemsLeft();
  player.Use(booster);
  player.GoBackToLobby();
  // Long enough for every timer that the booster had set.
  player.Wait(21);
  // Leaving the episode has to take the booster's views along, even though their timers were still
  // running.
  EXPECT_THAT(player.Find("MagnetHud"), IsEmpty());
  EXPECT_THAT(player.Find("CompassOnFieldView"), IsEmpty());

  player.EnterEpisode();
  EXPECT_EQ(player.LookOf(booster), "2");
  // The magnet's three items count as found although the player left at once; the hint and the
  // compass take nothing themselves.
  EXPECT_EQ(player.ItemsLeft(), items - (booster == Magnet ? 3 : 0));
  player.Use(booster);
  EXPECT_EQ(player.LookOf(booster), "1");
  player.FindAllItems();
  player.LeaveEndWindow();
}

TEST(Boosters, ArriveWithTheStoryAndStayForStandardEpisodes) {
  Player player(SavedGame{.story = "1", .seasons = {{"Spring"}, {"Summer"}}});
  const auto buttons = [&] { return player.Find("BoosterView").size(); };
  // Each finished story episode brings one more button, from none in the first to three in the
  // fourth.
  for (const size_t unlocked : {0u, 1u, 2u, 3u}) {
    player.StartStoryEpisode();
    EXPECT_EQ(buttons(), unlocked);
    player.FindAllItems();
    player.LeaveEndWindow();
  }
  player.Restart();
  player.StartEpisode("StandardEpisodePinView", "Spring");
  EXPECT_EQ(buttons(), 3u);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(Boosters, TheHintCirclesAnItemThatATapThenFindsAlsoAfterARestart) {
  BoosterUser player(9);
  player.Use(Hint);
  // Restarting right after the use shows that the mark is saved: the circle has to come back
  // without a second hint.
  player.Restart();
  player.EnterEpisode();
  player.Wait(0.1);
  EXPECT_THAT(player.Find("CircleHintView"), SizeIs(1));
  player.FindItem();
  ASSERT_THAT(player.Find("CircleHintView"), IsEmpty()) << "the nearest item was the marked one";

  // One item is found already, so these five rounds bring the count from 2 to 6. The tap goes to
  // the circle's own position and not to a known item, which proves that the mark is in the right
  // place.
  for (int finds = 2; finds <= 6; ++finds) {
    player.Use(Hint);
    player.Wait(0.6);
    const auto circles = player.Find("CircleHintView");
    ASSERT_THAT(circles, SizeIs(1));
    player.Tap(player.InField(circles[0].node->Position()));
    player.Wait(1);
    EXPECT_EQ(player.CountedFinds(), finds);
  }
}

TEST(Boosters, TheMagnetAloneEmptiesTheFieldAndEveryProducer) {
  BoosterUser player(9);
  const int items = static_cast<int>(player.ItemsLeft());
  // Makes sure that more than three items are still inside producers, so the magnet cannot finish
  // by clearing the field alone.
  ASSERT_LT(player.OpenItems() + 3, player.ItemsLeft());
  // With 13 items the loop checks 3, 6, 9 and 12 finds, and the use after it takes the last one.
  // That is five of the nine magnets.
  for (int finds = 3; finds < items; finds += 3) {
    player.Use(Magnet);
    player.Wait(2.5);
    EXPECT_EQ(player.CountedFinds(), finds);
    // The views must agree with the model: a caught item may not stay behind on the field.
    EXPECT_THAT(player.Find("SearchedItemView"), SizeIs(player.OpenItems()));
  }
  player.Use(Magnet);
  player.LeaveEndWindow();
}

TEST(Boosters, TheMagnetCatchesItemsInMidReleaseAlsoWhenThePlayerLeavesAtOnce) {
  BoosterUser player(9);
  while (player.OpenItems() > 0) player.FindItem();
  player.Wait(1);
  const int finds = player.CountedFinds();
  player.OpenProducer();
  player.Use(Magnet);
  player.Wait(2.5);
  // The magnet is used without a wait after the opening, while items are still on their way, and
  // must still bring exactly three.
  EXPECT_EQ(player.CountedFinds(), finds + 3);
  EXPECT_THAT(player.Find("SearchedItemView"), IsEmpty());

  // A second player from the same start, so the count of the first one serves as its expected
  // value.
  BoosterUser leaver(9);
  while (leaver.OpenItems() > 0) leaver.FindItem();
  leaver.OpenProducer();
  leaver.Use(Magnet);
  // No wait before leaving: the catch has to be saved by the use itself and not by the end of its
  // animation.
  leaver.GoBackToLobby();
  leaver.EnterEpisode();
  leaver.Wait(1);
  EXPECT_EQ(leaver.CountedFinds(), finds + 3);
  EXPECT_THAT(leaver.Find("SearchedItemView"), IsEmpty());
  leaver.FindAllItems();
  leaver.LeaveEndWindow();
}

TEST(Boosters, FollowingTheCompassLeadsToAnItemAndPressingItAgainCostsNothing) {
  BoosterUser player(2);
  player.Use(Compass);
  player.Wait(2);
  player.Use(Compass);
  // Two were owned, so 1 means that the second press, made while the compass was still showing,
  // was not charged.
  EXPECT_EQ(player.LookOf(Compass), "1");

  const Node& arrow = *player.GetEngine().Scenes().Find<boosters::CompassOnFieldView>()->RotatablePart;
  // Takes a point 1.7 along the arrow's own x axis and follows it through the arrow's rotation to
  // the picture. It is worked out anew at each call because the arrow turns as the field moves.
  const auto pointedAt = [&] { return player.InHud(arrow.ToWorld().Point({1.7f, 0})); };
  const Vec2 centre = player.GetEngine().GetScreen().size / 2.f;
  for (int drags = 0; drags < 8; ++drags) {
    // Drags away from where the arrow points, by half the distance, so the view moves towards the
    // item. With the centre at (540, 960) and the arrow pointing at (740, 960) the drag ends at
    // (440, 960).
    player.Drag(centre, centre + (centre - pointedAt()) / 2.f);
    player.Wait(0.5);
  }
  player.Wait(2);
  // After the drags the item should lie under the tip of the arrow, so a tap there has to find it.
  player.Tap(pointedAt());
  player.Wait(1);
  EXPECT_EQ(player.CountedFinds(), 1);
}

}  // namespace
