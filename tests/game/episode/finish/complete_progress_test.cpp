/*
 * Runs the episode completion code on a started engine rig and checks what it leaves in the saved
 * progress, the stored JSON and the analytics messages. The fixture records each completion
 * message. Tests shape the Farm season through the user model first, then call the facade and read
 * the same model back.
 */
#include "game/episode/finish/complete_progress.h"

#include <gmock/gmock.h>

#include "game/episode/core_installer.h"
#include "game/episode/finish/completion_rewards.h"
#include "game/episode/finish/mode_finish_handlers.h"
#include "support/game/progress/progress_services.h"

namespace game::episode {
namespace {

using namespace flow;
using namespace progress;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CompleteProgress : public testing::Test {
 protected:
  CompleteProgress() {
    support::InstallCore<GameProgressUserData>(rig);
    support::InstallSmallWorld(rig);
    support::InstallItemsAndStars(rig);
    rig.Project().Install<EpisodeCoreInstaller>();
    rig.Engine().Start();
    rig.Seconds(0.1);
    rig.Get<core::IMessageBrokerService>().Receive<MessageAnalyticsMissionCompleted>().Subscribe(
        rig.Project().Tasks(), [this](const MessageAnalyticsMissionCompleted& message) {
          reported.push_back(message.EpisodeSettings);
        });
  }

  IEpisodeCompleteProgressHandlerFacade& Facade() { return rig.Get<IEpisodeCompleteProgressHandlerFacade>(); }
  GameProgressUserModel& Saved() { return support::SavedProgress(rig); }
  SeasonUserModel& Farm() { return Saved().GetOrUnlockSeasonUserModel("Farm"); }
  // Gives the save 0.1 s to be written before it is read.
  std::string Stored() {
    rig.Seconds(0.1);
    return support::StoredSavedData(rig, "GameProgressUserData");
  }

  // Declared before the rig and therefore destroyed after it, so a message sent during the rig's
  // teardown still finds the vector alive.
  std::vector<IEpisodeSettings> reported;
  support::EngineRig rig;
};

TEST_F(CompleteProgress, AStandardEpisodeMovesOnlyItsOwnPoolOn) {
  for (const bool isUnique : {false, true}) {
    // Snapshots are needed because the first pass has already moved the other pool on when the
    // second pass runs.
    const std::string otherHistory = runtime::ToJson(Farm().SeasonTimerModelFor(!isUnique));
    const int otherNumber = Farm().StandardEpisodeUserModelFor(!isUnique).Number;
    StandardEpisodeUserModel& pool = Farm().StandardEpisodeUserModelFor(isUnique);
    pool.Points = 75;

    Facade().HandleProgress(EpisodeSettingsStandard{"Farm", 1, 0, isUnique}, pool, pool.Points);

    EXPECT_EQ(pool.Number, 2);
    EXPECT_EQ(pool.Points, 0);
    EXPECT_THAT(runtime::ToJson(Farm().SeasonTimerModelFor(isUnique)), HasSubstr("[1]"));
    EXPECT_EQ(Farm().StandardEpisodeUserModelFor(!isUnique).Number, otherNumber);
    EXPECT_EQ(runtime::ToJson(Farm().SeasonTimerModelFor(!isUnique)), otherHistory);
  }
  // Both pools feed one season total: 75 + 75 points, which stand for 1.5 stars.
  EXPECT_EQ(Farm().Points, 150);
  EXPECT_EQ(Farm().Star, 1.5);
  EXPECT_EQ(reported.size(), 2);
  EXPECT_THAT(Stored(), HasSubstr(R"("CountOfCompletedEpisodesOfAllTypes":2)"));
}

TEST_F(CompleteProgress, TheStoryMovesOnAndBeginsAgainAfterItsLastEpisode) {
  NarrativeEpisodeUserModel& story = Saved().NarrativeEpisodeUserModel;
  // Each row holds the episode played, the one expected next and the loop count; finishing 3 wraps
  // round to 1 and raises the loop from 0 to 1.
  for (const auto& [played, next, loop] : {std::tuple{"1", "2", 0}, {"2", "3", 0}, {"3", "1", 1}}) {
    Facade().HandleProgress(EpisodeSettingsNarrative{played, "Farm", 1}, story, 0);
    EXPECT_EQ(story.ID, next);
    EXPECT_EQ(story.PendingIDDialogueStart, next);
    EXPECT_EQ(story.PendingIDForDialogueFinish, played);
    EXPECT_EQ(story.Loop, loop);
    EXPECT_FALSE(story.IsCompleted);
  }
  EXPECT_THAT(runtime::ToJson(Farm().SeasonTimerModel), HasSubstr("[0,0,0]"));
  EXPECT_THROW(rig.Get<EpisodeModeFinishHandlerFactory>().Create(EpisodeType{7}), std::out_of_range);
}

TEST_F(CompleteProgress, PointsRaiseTheStarsButNeverLowerThem) {
  const EpisodeSettingsStandard settings{"Farm", 1};
  // The totals run 180, 220 and 380. The first two stars take 100 points each and the third 200,
  // so 220 is 2 + 20/200 = 2.1 and 380 is 2 + 180/200 = 2.9. The last step passes no whole star,
  // hence false.
  for (const auto& [points, after, wholeStar] :
       {std::tuple{180, 1.8f, true}, {40, 2.1f, true}, {160, 2.9f, false}}) {
    const float before = Farm().Star;
    const AddingPointsResult result = Facade().ReceivePoints(settings, points);
    EXPECT_EQ(result.StarBefore, before);
    EXPECT_FLOAT_EQ(result.StarAfter, after);
    EXPECT_EQ(result.IncreasedStarLevel(), wholeStar);
  }
  EXPECT_THAT(Stored(), HasSubstr(R"("Points":380)"));
  EXPECT_EQ(Saved().CountOfCompletedEpisodesOfAllTypes, 0);

  // 400 points are worth 3 stars, fewer than the 4 set here; the result reports 3 while the season
  // keeps its 4.
  Farm().Star = 4;
  EXPECT_EQ(Facade().ReceivePoints(settings, 20).StarAfter, 3);
  EXPECT_EQ(Farm().Star, 4);
}

TEST_F(CompleteProgress, APendingEpisodeIsCountedOnceAndPaysNoPoints) {
  Farm().Star = 5;
  Farm().StandardEpisodeUserModelUnique.Number = 10;
  Farm().StandardEpisodeUserModelUnique.Points = 300;
  const EpisodeSettingsStandard settings{"Farm", 10, 5, true};
  Facade().SavePendingEpisodeToFinish(settings, true);
  // The stored entry holds neither episode number nor stars; the settings reported below take
  // their 10 and 5 from the season.
  EXPECT_THAT(Stored(), HasSubstr(R"({"SeasonID":"Farm","IsUnique":true,"WithResetNumber":true})"));

  Facade().TryForceFinishPendingStandardEpisode();
  // The first call clears the entry, so the second finds nothing to finish.
  Facade().TryForceFinishPendingStandardEpisode();

  EXPECT_THAT(reported, ElementsAre(settings));
  EXPECT_EQ(Farm().StandardEpisodeUserModelUnique.Number, 11);
  EXPECT_EQ(Farm().StandardEpisodeUserModel.Number, 1);
  EXPECT_EQ(Farm().Points, 0);
  EXPECT_EQ(Saved().CountOfCompletedEpisodesOfAllTypes, 1);
  EXPECT_THAT(Stored(), HasSubstr(R"("PendingStandardEpisodeToFinish":null)"));
}

TEST_F(CompleteProgress, ANarrativeEpisodeIsNeverPendingAndAnUnknownSeasonDoesNotStopTheGame) {
  Facade().SavePendingEpisodeToFinish(EpisodeSettingsNarrative{"1", "Farm", 1}, false);
  EXPECT_FALSE(Saved().PendingStandardEpisodeToFinish);

  // The entry is dropped although its season is unknown, so it cannot come back at the next
  // attempt.
  Saved().PendingStandardEpisodeToFinish = {.SeasonID = "Moon"};
  Facade().TryForceFinishPendingStandardEpisode();
  EXPECT_FALSE(Saved().PendingStandardEpisodeToFinish);
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(CompleteProgress, RewardsGoByTheStoryRowOrByTheStarsAtLaunch) {
  const auto& provider = rig.Get<IEpisodeCompletionRewardsProvider>();
  // Default narrative settings match no story row and pay nothing. Standard settings go by their
  // third value: 0 pays 10, while 1 and 5 both pay 20 and 1.
  const std::pair<IEpisodeSettings, std::vector<int>> cases[] = {
      {EpisodeSettingsNarrative{"2", "Farm", 2}, {60}},
      {EpisodeSettingsNarrative{}, {}},
      {EpisodeSettingsStandard{"Farm", 1, 0}, {10}},
      {EpisodeSettingsStandard{"Farm", 1, 1}, {20, 1}},
      {EpisodeSettingsStandard{"Farm", 1, 5}, {20, 1}}};
  for (const auto& [settings, expected] : cases) {
    std::vector<int> amounts;
    for (const auto& reward : provider.Rewards(settings))
      amounts.push_back(rewards::As<rewards::AReward>(reward)->Value);
    EXPECT_EQ(amounts, expected);
  }
}

}  // namespace
}  // namespace game::episode
