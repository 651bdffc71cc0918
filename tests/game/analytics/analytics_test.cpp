/*
 * Checks how game messages turn into lines of analytics.jsonl, one JSON object to a line. The
 * first test goes the whole way, from the message broker through the installed analytics to the
 * file in dataDir. The others call AnalyticsJournal directly on a temporary folder, to reach a
 * full file, a line cut short and a path that can't be written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "game/analytics/analytics_facade.h"
#include "game/analytics/analytics_journal.h"
#include "game/episode/finish/complete_progress.h"
#include "game/episode/messages.h"
#include "game/flow/messages.h"
#include "support/game/progress/progress_services.h"

namespace game::analytics {
namespace {

namespace fs = std::filesystem;

const std::string kGameStart = "{\"Event\":\"GameStart\"}\n";

TEST(Analytics, ReportsMissionsWithTheirParameters) {
  support::EngineRig rig;
  support::InstallCore<progress::GameProgressUserData>(rig);
  rig.Project().Install<AnalyticsInstaller>();
  rig.Engine().Start();
  fs::create_directories(rig.Get<engine::AppSettings>().dataDir);
  progress::NarrativeEpisodeUserModel& story = support::SavedProgress(rig).NarrativeEpisodeUserModel;
  // The narrative attempt is written as Loop + 1, so 2 comes out as 3. The standard missions below
  // give 1, whatever the story's loop.
  story.Loop = 2;

  auto& broker = rig.Get<core::IMessageBrokerService>();
  broker.Publish(flow::MessageAnalyticsAppStarted());
  broker.Publish(episode::EpisodeStartedMessage(flow::EpisodeSettingsNarrative{"A4", "Forest", 1}, story));
  broker.Publish(
      episode::MessageAnalyticsMissionCompleted(flow::EpisodeSettingsStandard{"Forest", 7, 5, true}));
  broker.Publish(
      episode::EpisodeStartedMessage(flow::EpisodeSettingsStandard{"Forest", 12, 0, false}, story));
  EXPECT_EQ(engine::ReadWholeFile(rig.Get<engine::AppSettings>().dataDir / "analytics.jsonl"),
            R"({"Event":"GameStart"}
{"Event":"MissionStarted","Parameters":{"MissionType":"narrative","MissionName":"forest","MissionID":"A4","MissionAttempt":3}}
{"Event":"MissionCompleted","Parameters":{"MissionType":"standard","MissionName":"forest_unique","MissionID":"7","MissionAttempt":1}}
{"Event":"MissionStarted","Parameters":{"MissionType":"standard","MissionName":"forest","MissionID":"12","MissionAttempt":1}}
)");
}

class Journal : public testing::Test {
 protected:
  support::LogCapture log;
  support::TempFolder folder;
  AnalyticsJournal journal{{.dataDir = folder.Path()}};
};

TEST_F(Journal, AFullFileReplacesTheOlderOne) {
  // With its newline this is 31 bytes under the limit. The first 22-byte GameStart line still fits
  // and leaves 9, so the second one moves the file aside.
  const std::string nearlyFull =
      std::string(AnalyticsJournal::kMaxFileBytes - kGameStart.size() - 10, 'x') + '\n';
  folder.Write("analytics.jsonl", nearlyFull);
  folder.Write("analytics.1.jsonl", "oldest\n");
  journal.GameStart();
  journal.GameStart();
  EXPECT_EQ(folder.Read("analytics.jsonl"), kGameStart);
  // EXPECT_TRUE keeps a failure from printing two strings of nearly kMaxFileBytes each.
  EXPECT_TRUE(folder.Read("analytics.1.jsonl") == nearlyFull + kGameStart);
}

TEST_F(Journal, ALineThatWasCutShortDoesNotSpoilTheNext) {
  // No newline ends this fragment, so the journal has to add one before its own line.
  folder.Write("analytics.jsonl", "{\"Eve");
  journal.GameStart();
  EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"Eve\n" + kGameStart);
}

TEST_F(Journal, FailuresCostOneWarningAndWritingResumes) {
  fs::remove(folder.Path());
  journal.GameStart();
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("analytics.jsonl")));
  // A folder in the file's place makes writing fail for another reason, yet adds no second
  // warning.
  fs::create_directories(folder.Path() / "analytics.jsonl");
  journal.MissionStarted({});
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(log.errors, testing::IsEmpty());

  fs::remove(folder.Path() / "analytics.jsonl");
  journal.GameStart();
  EXPECT_EQ(folder.Read("analytics.jsonl"), kGameStart);
}

}  // namespace
}  // namespace game::analytics
