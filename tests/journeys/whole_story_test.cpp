/*
 * Plays the whole story from a new player's first episode to its last, then three episodes of the
 * second round. PlayStoryEpisode plays one entry of the configuration and first has SaveUpAndBuy
 * unlock its season if need be, which in turn plays standard episodes for missing coins. Seasons,
 * claimed collections and tutorial markers then have to be there once each.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/user_data/one_time_events.h"
#include "game/lobby/season_offer.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace game;
using namespace testing;
using progress::NarrativeEpisodeConfig;
using support::Player;

void PlayStandardEpisode(Player& player, const std::string& season) {
  player.StartEpisode("StandardEpisodePinView", season);
  player.FindAllItems();
  player.LeaveEndWindow();
}

/// Earns what the purse lacks in the newest season, which must not become a grind.
void SaveUpAndBuy(Player& player, const std::string& season) {
  constexpr int kMostDetours = 4;
  const int price =
      lobby::UnlockPriceOf(player.Get<progress::ISeasonConfigsProvider>().GetConfig(season)).Value;
  for (int detours = 0; player.Coins() < price; ++detours) {
    // Fails when a fifth standard episode would be needed. A fatal failure only leaves this
    // function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_LT(detours, kMostDetours) << season;
    PlayStandardEpisode(player, player.Progress().SeasonUserModels.back()->SeasonID);
  }
  const int coins = player.Coins();
  player.BuySeason(season);
  EXPECT_EQ(player.Coins(), coins - price);
}

void PlayStoryEpisode(Player& player, const NarrativeEpisodeConfig& episode) {
  SCOPED_TRACE("episode " + episode.ID);
  // Configuration and saved progress have to agree on which episode is next, so the caller must go
  // through the story in playing order.
  ASSERT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, episode.ID);
  const auto& [season, number] = episode.SeasonEpisode;
  if (!player.Progress().IsSeasonUnlocked(season)) ASSERT_NO_FATAL_FAILURE(SaveUpAndBuy(player, season));
  player.StartStoryEpisode();
  // The view's name shows that the right episode was loaded: season "Summer" and number 1 give
  // "Summer_1_n".
  EXPECT_EQ(player.Find("EpisodeView").at(0).name, fmt::format("{}_{}_n", season, number));
  player.FindAllItems();
  player.LeaveEndWindow();
  ASSERT_THAT(player.Errors(), IsEmpty());
}

TEST(WholeStory, ANewPlayerPlaysItThroughAndBeginsAgain) {
  Player player;
  player.WaitForLobby();
  const auto story = player.Get<core::ISheetDataProvider<NarrativeEpisodeConfig>>().SheetData();
  ASSERT_EQ(story.size(), 12u);
  for (const auto& [id, episode] : story) ASSERT_NO_FATAL_FAILURE(PlayStoryEpisode(player, episode));

  EXPECT_THAT(player.ClaimedCollections(), ElementsAre("MusicBox")) << "as its tutorial asked";
  const int coins = player.Coins();
  player.ClaimCollections();
  // The music box was claimed before, so only the other two collections pay now, 80 and 150 coins.
  EXPECT_EQ(player.Coins(), coins + 80 + 150);

  // The second time round no trinket is new, and no reward can be claimed again.
  for (const char* id : {"1", "2", "3"}) ASSERT_NO_FATAL_FAILURE(PlayStoryEpisode(player, story.at(id)));
  player.Restart();
  player.WaitForLobby();
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "4");
  // Loop counts from 0, so it is 1 in the second round.
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.Loop, 1);
  EXPECT_THAT(player.Progress().SeasonUserModels, SizeIs(4));
  EXPECT_THAT(player.ClaimedCollections(), ElementsAre("MusicBox", "ExplorersKit", "LanternNight"));
  EXPECT_THAT(
      player.Get<core::IUserDataProvider<core::OneTimeEventsUserData::ModelType>>().Data().CompletedEvents,
      UnorderedElementsAreArray(support::SavedGame::AllTutorialsPassed()));
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
