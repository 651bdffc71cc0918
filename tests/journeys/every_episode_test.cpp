#include <gmock/gmock.h>

#include <array>

#include "game/lobby/season_offer.h"
#include "game/progress/config/season_config.h"
#include "game/progress/config/standard_episodes_count.h"
#include "game/progress/episode_address.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

// The standard and unique episodes, and the balance that playing them shows. The story's episodes are played
// in whole_story_test.cpp.
namespace {

using namespace game;
using namespace testing;
using progress::SeasonConfig;
using support::Player;
using support::SavedGame;

constexpr std::array kSeasons{"Spring", "Summer", "Autumn", "Winter"};

/// Seconds of searching before a find; panning and opening producers come on top. At leisure, every fifth
/// search outlasts the streak.
constexpr double kHurriedSearch = 2.5;
constexpr std::array kLeisurelySearches{2.0, 3.0, 1.5, 8.0, 2.5, 3.0, 2.0, 3.5,
                                        1.5, 2.5, 2.0, 6.0, 3.0, 2.0, 10.0};

struct Earnings {
  int points = 0;
  int coins = 0;
};

/// How many episodes it takes to earn `wanted` of something, when the pool starts over after its last.
int EpisodesToEarn(int wanted, const std::vector<Earnings>& pool, int Earnings::* what) {
  constexpr int kGivingUp = 1000;
  int episodes = 0;
  for (int earned = 0; earned < wanted && episodes < kGivingUp; ++episodes)
    earned += pool[episodes % pool.size()].*what;
  return episodes;
}

SavedGame::Season WithFiveStars(const char* season) {
  return {.id = season, .points = 1'000'000, .stars = 5};
}

class EveryEpisode : public TestWithParam<const char*> {
 protected:
  /// Plays each episode of the season's pool once, to its end.
  std::vector<Earnings> PlayPool(Player& player, bool isUnique) {
    player.WaitForLobby();
    const int count =
        player.Get<progress::IStandardEpisodesCountProvider>().GetStandardEpisodesCount(season, isUnique);
    std::vector<Earnings> pool;
    for (int number = 1; number <= count; ++number) {
      const std::string address =
          progress::EpisodeAddressTemplate::StandardEpisodeTemplate(season, number, isUnique);
      SCOPED_TRACE(address);
      const Earnings before = Total(player);
      const bool isTimed = player.Get<progress::IEpisodeTimerValueProvider>().IsEpisodeWithTimer(
          player.Get<progress::IEpisodeLauncher>().EpisodeSettingsStandard(season, isUnique));

      player.StartEpisode(isUnique ? "StandardEpisodePinViewUnique" : "StandardEpisodePinView", season);
      EXPECT_EQ(player.Find("EpisodeView").at(0).name, address);
      // Should the time run out, the player waits in vain for the window to go.
      while (!player.Items().AllItemsFound()) {
        player.Idle(isTimed ? kHurriedSearch : kLeisurelySearches[_finds++ % kLeisurelySearches.size()]);
        player.FindItem();
      }
      player.LeaveEndWindow();

      const Earnings after = Total(player);
      pool.push_back({after.points - before.points, after.coins - before.coins});
      EXPECT_THAT(player.Errors(), IsEmpty());
    }
    return pool;
  }

  const std::string season = GetParam();

 private:
  Earnings Total(Player& player) const {
    return {player.Progress().FindSeason(season)->Points, player.Coins()};
  }

  size_t _finds = 0;
};

INSTANTIATE_TEST_SUITE_P(Of, EveryEpisode, ValuesIn(kSeasons),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EveryEpisode, StandardOnesEarnTheStarsAndTheNextSeasonInGoodTime) {
  // The story's pin takes the place of the standard one in its season.
  const char* elsewhere = season == "Spring" ? "3" : "1";
  Player player(SavedGame{.story = elsewhere, .completedEpisodes = 3, .seasons = {{season}}});
  const std::vector<Earnings> pool = PlayPool(player, /*isUnique=*/false);
  ASSERT_THAT(pool, SizeIs(Ge(10u)));

  const auto& table = player.Get<core::ISheetDataProvider<SeasonConfig>>().SheetData();
  ASSERT_EQ(table.size(), kSeasons.size());
  const int fiveStars = static_cast<int>(table.at(season).StarsPoints.back());
  EXPECT_THAT(EpisodesToEarn(fiveStars, pool, &Earnings::points), AllOf(Ge(15), Le(25)));
  if (const auto next = std::next(table.find(season)); next != table.end())
    EXPECT_THAT(EpisodesToEarn(lobby::UnlockPriceOf(next->second).Value, pool, &Earnings::coins),
                AllOf(Ge(2), Le(6)));
}

TEST_P(EveryEpisode, UniqueOnesArePlayedOnATallPhone) {
  playtest::DriverOptions phone{.touch = true};
  phone.launch.size = glm::ivec2(1080, 2400);
  Player player(SavedGame{.story = "1", .completedEpisodes = 3, .seasons = {WithFiveStars(GetParam())}},
                phone);
  EXPECT_THAT(PlayPool(player, /*isUnique=*/true), SizeIs(Ge(5u)));
}

TEST(FiveStars, AnEpisodeInEachSeasonCompletesTheSouvenirs) {
  SavedGame saved{.story = "1", .coins = 0};
  for (const char* season : kSeasons) saved.seasons.push_back(WithFiveStars(season));
  Player player(saved);
  for (const char* season : kSeasons) {
    player.StartEpisode("StandardEpisodePinViewUnique", season);
    player.FindAllItems();
    player.LeaveEndWindow();
  }

  const int coins = player.Coins();
  player.ClaimCollections();
  EXPECT_THAT(player.ClaimedCollections(), ElementsAre("Souvenirs"));
  EXPECT_EQ(player.Coins(), coins + 500);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
