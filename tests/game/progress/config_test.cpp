/*
 * Checks the lookups that turn configuration tables and a save into answers: stars for points,
 * episode counts, scene addresses, timers and the active story episode. Seasons and Story are both
 * ProgressFixture, whose Start loads a save, given as JSON or left to the fixture, and must come
 * before the providers are used. The expected numbers depend on the fixture's tables.
 */
#include "game/progress/active_narrative_episode.h"
#include "game/progress/config/season_config.h"
#include "game/progress/episode_address.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/progress_fixture.h"

namespace game::progress {
namespace {

using flow::EpisodeSettingsNarrative;
using flow::EpisodeSettingsStandard;
using Seasons = ProgressFixture;
using Story = ProgressFixture;

TEST_F(Seasons, StarsFillInProportionBetweenThresholds) {
  Start();
  const SeasonConfig& season = rig.Get<ISeasonConfigsProvider>().First();
  EXPECT_EQ(season.ID, "Farm");
  // Between two thresholds the star value grows linearly, and it is held within 0 and 5. The rows
  // fit thresholds of 100, 200, 400, 700 and 1000: 970 points are 4 + 270/300 = 4.9 stars.
  // StarForPoints gives the whole part.
  for (auto [points, stars] : {std::pair{-1, 0.f},
                               {0, 0.f},
                               {50, .5f},
                               {100, 1.f},
                               {150, 1.5f},
                               {300, 2.5f},
                               {700, 4.f},
                               {970, 4.9f},
                               {1000, 5.f},
                               {5000, 5.f}}) {
    EXPECT_FLOAT_EQ(season.CalculateStarFloatValue(points), stars) << points;
    EXPECT_EQ(season.StarForPoints(points), static_cast<int>(stars)) << points;
  }
}

TEST_F(Seasons, ARowWithoutFiveThresholdsIsRefusedByName) {
  // One threshold short of five, which the provider must refuse as it is created, naming the row.
  support::InstallTable<SeasonConfig>(rig, R"({"Bog": {"ID": "Bog", "StarsPoints": [1, 2, 3, 4]}})");
  try {
    rig.Project().Create<SeasonConfigsProvider>();
    // Reached only if the constructor did not throw.
    FAIL() << "accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid stars points amount in sheet data Bog");
  }
}

TEST_F(Seasons, CountsGoByPoolOrByTheHighestListedStarLevel) {
  Start();
  const auto& counts = rig.Get<IStandardEpisodesCountProvider>();
  EXPECT_EQ(counts.GetStandardEpisodesCount("Farm", 0, false), 4);
  EXPECT_EQ(counts.GetStandardEpisodesCount("Farm", 5, false), 10);
  EXPECT_EQ(counts.GetStandardEpisodesCount("Farm", 0, true), 5);
  EXPECT_THROW(counts.GetStandardEpisodesCount("Moon", false), std::out_of_range);
}

// The number of an episode wraps around its pool: with ten Farm scenes, 25 becomes (25 - 1) % 10 +
// 1 = 5. The timer goes by the scene reached and not by the number played, so Coast 5, which lands
// on scene 2, is not timed.
TEST_F(Seasons, EpisodesCycleThroughTheirPoolAndEveryFifthSceneIsTimed) {
  Start();
  const struct {
    flow::IEpisodeSettings settings;
    std::string address;
    bool timed;
  } cases[] = {
      {EpisodeSettingsNarrative{"9", "Farm", 5}, "Farm_5_n", false},
      {EpisodeSettingsStandard{"Farm", 1}, "Farm_1_s", false},
      {EpisodeSettingsStandard{"Farm", 10}, "Farm_10_s", true},
      {EpisodeSettingsStandard{"Farm", 11}, "Farm_1_s", false},
      {EpisodeSettingsStandard{"Farm", 25}, "Farm_5_s", true},
      {EpisodeSettingsStandard{"Farm", 6, 5, true}, "Farm_1_u", false},
      {EpisodeSettingsStandard{"Coast", 5}, "Coast_2_s", false},
      {EpisodeSettingsStandard{"Coast", 5, 5, true}, "Coast_-1_u", false},
      {{}, "", false},
  };
  const auto& timer = rig.Get<IEpisodeTimerValueProvider>();
  for (const auto& [settings, address, timed] : cases) {
    EXPECT_EQ(rig.Get<IEpisodeAddressProvider>().Address(settings), address);
    EXPECT_EQ(timer.IsEpisodeWithTimer(settings), timed) << address;
    // Every standard episode has a value of 60, timed or not, so the value alone does not tell
    // whether a timer runs. Narrative and empty settings give 0.
    EXPECT_EQ(timer.TimerValue(settings), settings.AsStandard() ? 60 : 0) << address;
  }
}

TEST_F(Story, FollowsTheOrderOfTheTable) {
  Start();
  const auto& configs = rig.Get<INarrativeEpisodesConfigsProvider>();
  EXPECT_EQ(configs.HasNextAfter("2")->ID, "3");
  // The last episode and an unknown one both give null, so null alone does not mean the end of the
  // story.
  EXPECT_EQ(configs.HasNextAfter("3"), nullptr);
  EXPECT_EQ(configs.HasNextAfter("x"), nullptr);
  // Positions count from zero, and -1 stands for an ID that is not in the table.
  EXPECT_EQ(configs.NumberOrderOf("3"), 2);
  EXPECT_EQ(configs.NumberOrderOf("x"), -1);
  EXPECT_EQ(
      configs.GetConfig("2").NarrativeTaskText(rig.Get<core::ISheetDataProvider<NarrativeTaskConfig>>()),
      "Search the barn.");
}

TEST_F(Story, BeginsForANewPlayerAndIsActiveInOneSeasonUntilCompleted) {
  Start("{}");
  EXPECT_EQ(Progress().NarrativeEpisodeUserModel.PendingIDDialogueStart, "1");
  EXPECT_TRUE(rig.log.warnings.empty());

  const auto& story = rig.Get<IActiveNarrativeEpisodeProvider>();
  EXPECT_EQ(story.TryGetActiveNarrativeConfigForSeason("Farm")->ID, "1");
  EXPECT_EQ(story.TryGetActiveNarrativeConfigForSeason("Coast"), nullptr);

  // A completed episode is no longer offered as active, but ActiveConfig still returns it, so only
  // the Try methods tell whether there is something to play.
  Progress().NarrativeEpisodeUserModel.Complete();
  EXPECT_EQ(story.TryGetActiveNarrativeConfig(), nullptr);
  EXPECT_EQ(story.TryGetActiveNarrativeConfigForSeason("Farm"), nullptr);
  EXPECT_EQ(story.ActiveConfig().ID, "1");
}

// A saved ID that the table no longer has costs one warning and puts the story back to episode 1.
// The loop, the season points and the count of episodes must survive, since only the ID has become
// useless.
TEST_F(Story, BeginsAgainWhenTheSavedEpisodeIsGoneAndKeepsEverythingElse) {
  Start(
      R"({"SeasonUserModels": [{"SeasonID": "Coast", "Points": 300}], "CountOfCompletedEpisodesOfAllTypes": 9,
            "NarrativeEpisodeUserModel": {"ID": "retired", "Loop": 2}})");
  EXPECT_EQ(rig.Get<IActiveNarrativeEpisodeProvider>().TryGetActiveNarrativeConfig()->ID, "1");
  EXPECT_EQ(rig.log.warnings.size(), 1u);
  EXPECT_EQ(Progress().NarrativeEpisodeUserModel.Loop, 2);
  EXPECT_EQ(Progress().FindSeason("Coast")->Points, 300);
  EXPECT_EQ(Progress().CountOfCompletedEpisodesOfAllTypes, 9);
}

}  // namespace
}  // namespace game::progress
