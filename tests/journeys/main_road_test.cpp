/*
 * Plays the game's main path through a simulated player and then compares the progress, coins and
 * goals with fixed values. One save is brand new and goes through the first story episode; the
 * other starts at the second and is left halfway, first for the lobby and then by a restart.
 * Checks repeated after Restart show that a result was saved and not just held in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/episode/goals/goals_model.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace game;
using support::Player;
using support::SavedGame;
using testing::IsEmpty;

// Reads the goals model of the episode being played, so an episode must have been started first.
int FoundCount(Player& player) {
  return episode::TotalProgress(player.Get<episode::IEpisodeGoalsModel>()).Current;
}

TEST(MainRoad, ANewPlayerPlaysTheFirstEpisodeAndComesBackToTheNext) {
  Player player;
  EXPECT_TRUE(player.Reads("Trinket"));
  player.WaitForLobby();
  EXPECT_FALSE(player.Reads("Trinket"));
  EXPECT_EQ(player.Coins(), 100);

  player.PlayStoryEpisode();

  // Run before and after the restart with the same numbers: 100 coins at the start and 50 for the
  // episode make 150, and a reward paid twice would show.
  const auto expectTheFirstEpisodeDone = [&] {
    EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "2");
    EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
    EXPECT_GE(player.Progress().FindSeason("Spring")->StarInt(), 1);
    EXPECT_EQ(player.Coins(), 150);
    EXPECT_EQ(player.Find("NarrativeEpisodePinView").size(), 1u);
  };
  expectTheFirstEpisodeDone();
  player.Restart();
  player.WaitForLobby();
  expectTheFirstEpisodeDone();
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(MainRoad, AnEpisodeGoesOnAfterAVisitToTheLobbyAndAfterARestart) {
  Player player(SavedGame{.story = "2", .seasons = {{"Spring"}}}, {.touch = true});
  player.StartStoryEpisode();
  player.FindItem();
  player.OpenProducer();
  player.GoBackToLobby();

  player.StartStoryEpisode();
  EXPECT_EQ(FoundCount(player), 1);
  player.FindItem();
  player.Restart();

  player.StartStoryEpisode();
  EXPECT_EQ(FoundCount(player), 2);
  EXPECT_TRUE(player.Items().ProducerModels.at(0)->AllItemsProduced());
  player.FindAllItems();
  player.LeaveEndWindow();
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "3");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
