/*
 * Plays whole episodes and checks what is left of them after they are finished, quit or left for
 * the lobby. Player drives the game from a SavedGame, Restart stands for quitting, and the tests
 * then compare points, coins, items and story position in the user data with what they expect. One
 * group is about completing an episode and being paid for it once, the other about resuming one
 * with the same items, found or released.
 */
#include <gmock/gmock.h>

#include "core/user_data/save_trigger.h"
#include "game/collections/collections.h"
#include "game/episode/goals/goal_cell.h"
#include "game/episode/items/item_views.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace game;
using namespace testing;
using support::Player;
using support::SavedGame;

/// Its episode has 15 items: two in a heap, one in a container and the rest in the open.
const SavedGame kBeforeThirdStandardEpisode{
    .story = "3", .seasons = {{.id = "Spring", .standardEpisode = 3}}, .coins = 0};

// Goes through the collections in the order in which the user data holds them, so the result has
// that order too.
std::vector<std::string> FoundTrinkets(Player& player) {
  std::vector<std::string> found;
  for (const auto& [id, collection] :
       player.Get<core::IUserDataProvider<collections::AllCollectionsUserModel>>().Data().Collections)
    for (const auto& item : collection.Items)
      if (item.IsFound.Value()) found.push_back(item.ItemID);
  return found;
}

/// The goals' counts, and which items lie where.
std::vector<std::string> WhatTheEpisodeShows(Player& player) {
  // The pause lets flights and releases come to rest; otherwise items would be listed at places
  // they are only passing.
  player.Wait(3);
  std::vector<std::string> shown;
  for (const auto* cell : player.GetEngine().Scenes().FindAll<episode::GoalViewItem>())
    shown.push_back(cell->CompletionMarker().GetNode().IsActive() ? "done" : cell->ProgressText().GetText());
  // Positions are rounded to two decimals, so that tiny differences after saving and loading do
  // not count. Callers compare without regard to order.
  for (const playtest::FoundNode& item : player.Find("SearchedItemView"))
    shown.push_back(
        fmt::format("{} at {:.2f}, {:.2f}", item.id, item.node->Position().x, item.node->Position().y));
  return shown;
}

TEST(FinishingAnEpisode, ANewPlayerGetsItsPointsStarsAndRewards) {
  Player player;
  player.StartStoryEpisode();
  const int coins = player.Coins();
  player.FindAllItems();
  player.WaitForWindow("WindowLevelComplete");
  // The back key must not get the player past the end window and its rewards; LeaveEndWindow is
  // the way out.
  player.Back();
  player.Wait(3);
  EXPECT_THAT(player.State().windows, ElementsAre("WindowLevelComplete"));
  EXPECT_TRUE(player.Reads("x5"));
  player.LeaveEndWindow();

  for (const char* when : {"in the lobby", "after a restart"}) {
    SCOPED_TRACE(when);
    // Looked up anew in each round, because the restart at the end of the first round comes
    // between the two.
    const progress::SeasonUserModel& spring = *player.Progress().FindSeason("Spring");
    // Eight finds in one streak; the first star takes 2,000 points and the second 10,000 more.
    EXPECT_EQ(spring.Points, 100 + 100 + 200 + 300 + 400 + 500 + 500 + 500);
    // One star is full after 2,000 of the 2,600 points. The other 600 of the next 10,000 make
    // 0.06.
    EXPECT_FLOAT_EQ(spring.Star, 1.06f);
    EXPECT_EQ(player.Coins(), coins + 50);
    EXPECT_THAT(FoundTrinkets(player), ElementsAre("trinket_map"));
    EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "2");
    player.Restart();
    player.WaitForLobby();
  }
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(FinishingAnEpisode, QuittingAtAnyMomentAfterTheLastFindKeepsOnePayment) {
  // The moments run from the last find itself to well after it. Whenever the player quits, the
  // reward has to be there after the restart, and only once: 50 coins, 2,600 points, one completed
  // episode.
  for (const double seconds : {0., 1., 2.1, 4.}) {
    SCOPED_TRACE(seconds);
    Player player(SavedGame{.story = "1", .seasons = {{"Spring"}}, .coins = 0});
    player.StartStoryEpisode();
    player.FindAllItems();
    player.Wait(seconds);
    player.Restart();
    player.WaitForLobby();
    EXPECT_EQ(player.Coins(), 50);
    EXPECT_EQ(player.Progress().FindSeason("Spring")->Points, 2600);
    EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
    EXPECT_THAT(player.Errors(), IsEmpty());
  }
}

TEST(FinishingAnEpisode, OneSavedWithEverythingFoundIsCompletedOnceOnResuming) {
  Player player(SavedGame{.story = "1", .seasons = {{"Spring"}}, .coins = 0});
  player.StartStoryEpisode();
  player.GoBackToLobby();
  // The items are found through their models while the player is in the lobby, so no episode is
  // running that could notice and finish. That leaves a save with everything found but nothing
  // completed.
  for (const auto& item : player.Progress().NarrativeEpisodeUserModel.Items->SingleSearchedItemModels)
    item->Find();
  player.Get<core::ISaveTriggerProvider>().RequestSave();
  player.Restart();

  player.WaitForLobby();
  // Enters step by step, because the end window has to come up at once, with no item left to find.
  player.TapOn("NarrativeEpisodePinView");
  player.WaitForWindow("WindowEpisodeStart");
  player.TapInWindow("Play");
  player.WaitForWindow("WindowLevelComplete");
  EXPECT_THAT(player.Find("SearchedItemView"), IsEmpty()) << "what was found stays found behind the window";
  player.LeaveEndWindow();
  EXPECT_EQ(player.Coins(), 50);
  EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "2");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(InterruptingAnEpisode, AfterQuittingTheSameItemsAreFoundAndReleased) {
  Player player(kBeforeThirdStandardEpisode);
  player.StartEpisode("StandardEpisodePinView", "Spring");
  const std::vector<std::string> atFirst = WhatTheEpisodeShows(player);
  for (int i = 0; i < 2; ++i) {
    player.OpenProducer();
    player.Wait(2);
  }
  for (int i = 0; i < 4; ++i) player.FindItem();
  player.OpenProducer();
  const std::vector<std::string> atQuitting = WhatTheEpisodeShows(player);
  // Three items were released and four found, so the view holds one fewer: 12 in the open become
  // 11. The goal cells stay the same in number.
  ASSERT_EQ(atQuitting.size(), atFirst.size() + 3 - 4);
  const int points = player.Progress().FindSeason("Spring")->StandardEpisodeUserModel.Points;

  player.Restart();
  player.StartEpisode("StandardEpisodePinView", "Spring");
  EXPECT_THAT(WhatTheEpisodeShows(player), UnorderedElementsAreArray(atQuitting));
  EXPECT_EQ(player.Progress().FindSeason("Spring")->StandardEpisodeUserModel.Points, points);

  player.FindAllItems();
  player.LeaveEndWindow();
  EXPECT_EQ(player.Coins(), 40);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(InterruptingAnEpisode, GoingBackDuringAFlightOrAReleaseKeepsIt) {
  // The number of frames between the action and going back, so that the lobby is entered at once
  // or at two later moments of the flight or release.
  for (const int frames : {0, 15, 35}) {
    SCOPED_TRACE(frames);
    Player player(kBeforeThirdStandardEpisode);
    player.StartEpisode("StandardEpisodePinView", "Spring");
    const size_t inTheOpen = player.Find("SearchedItemView").size();
    const auto goBackAndReturn = [&] {
      player.Frames(frames);
      player.GoBackToLobby();
      EXPECT_THAT(player.Find("SearchedItemView"), IsEmpty());
      EXPECT_THAT(player.Find("ItemPointsView"), IsEmpty());
      player.StartEpisode("StandardEpisodePinView", "Spring");
      player.Wait(3);
    };

    player.FindItem();
    goBackAndReturn();
    EXPECT_THAT(player.Find("SearchedItemView"), SizeIs(inTheOpen - 1));
    player.OpenProducer();
    goBackAndReturn();
    // One item was found and one released, so the count is back where it began.
    EXPECT_THAT(player.Find("SearchedItemView"), SizeIs(inTheOpen));

    const progress::SeasonUserModel& spring = *player.Progress().FindSeason("Spring");
    // The find counts for the running episode only. The season's points and the coins have to wait
    // until the episode is completed.
    EXPECT_EQ(spring.StandardEpisodeUserModel.Points, 100);
    EXPECT_EQ(spring.Points, 0);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_THAT(player.Errors(), IsEmpty());
  }
}

}  // namespace
