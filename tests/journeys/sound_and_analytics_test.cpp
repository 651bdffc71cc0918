/*
 * Listens to the clips the game starts and reads the analytics file it writes, while a simulated
 * player goes through the lobby, an episode and the settings. Asking for the clips also empties
 * the list, so each check covers only what happened since the previous one, and some calls to
 * Heard serve just to drop clips. The analytics tests compare the whole file with the expected
 * lines, so an extra or reordered event fails too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::IsEmpty;

/// The clips started since it was last asked.
std::vector<std::string> Heard(Player& player) { return player.State().sounds; }

void OpenSettings(Player& player) {
  player.TapOn("ButtonSettings");
  player.WaitForWindow("WindowSettings");
}

TEST(Sounds, FollowAPlayFromTheLobbyThroughAnEpisodeAndBack) {
  Player player(SavedGame{.story = "1"});
  player.StartStoryEpisode();
  // In order: the lobby's music, the tap on the pin, the voice of the start window's task, the tap
  // on Play and the season's music.
  EXPECT_THAT(Heard(player), ElementsAre("bg_lobby", "tap", "task_1", "tap", "bg_music_Spring"));
  player.FindItem();
  EXPECT_THAT(Heard(player), ElementsAre("right_tap"));
  player.FindAllItems();
  // Drops the clips of the finds, so that the next check hears only the window's.
  Heard(player);
  player.WaitForWindow("WindowLevelComplete");
  EXPECT_THAT(Heard(player), ElementsAre("eventwin"));
  EXPECT_FALSE(player.Audio().musicPlaying);
  player.LeaveEndWindow();
  EXPECT_EQ(player.Audio().music, "bg_lobby");
  EXPECT_TRUE(player.Audio().musicPlaying);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(Sounds, TheSwitchesActAtOnceAndAreRemembered) {
  Player player(SavedGame{.story = "1"});
  // This reference is read again after the restarts below, so the recording has to outlive a
  // restart of the game.
  const engine::RecordingAudio& audio = player.Audio();
  OpenSettings(player);
  player.TapInWindow("Music/Toggle");
  // With the music switched off, the other sounds must still be on: the two switches may not act
  // on each other.
  EXPECT_FALSE(audio.musicPlaying || audio.oneShotsMuted);
  player.TapInWindow("Sound/Toggle");
  EXPECT_TRUE(audio.oneShotsMuted);
  Heard(player);

  player.Restart();
  player.StartStoryEpisode();
  player.FindItem();
  OpenSettings(player);
  // Covers the restart, the way into an episode, a find and the settings. Switched-off sounds must
  // not be started at all, not merely be silent.
  EXPECT_THAT(Heard(player), IsEmpty());

  player.TapInWindow("Music/Toggle");
  EXPECT_THAT(Heard(player), ElementsAre("bg_music_Spring"));
  EXPECT_TRUE(audio.musicPlaying && !audio.musicMuted);
  player.TapInWindow("Sound/Toggle");
  player.TapInWindow("Close");
  EXPECT_THAT(Heard(player), testing::Contains("tap"));
  EXPECT_FALSE(audio.oneShotsMuted);

  player.Restart();
  OpenSettings(player);
  EXPECT_THAT(Heard(player), ElementsAre("bg_lobby", "tap"));
}

TEST(Analytics, APlayFromStartUpToAFinishedEpisodeLeavesItsThreeLines) {
  Player player;
  player.PlayStoryEpisode();
  const std::string lines = R"({"Event":"GameStart"}
{"Event":"MissionStarted","Parameters":{"MissionType":"narrative","MissionName":"spring","MissionID":"1","MissionAttempt":1}}
{"Event":"MissionCompleted","Parameters":{"MissionType":"narrative","MissionName":"spring","MissionID":"1","MissionAttempt":1}}
)";
  // The file is read after the game has written to it and compared to the last newline. After the
  // restart just one more GameStart follows the same three lines, so the log is added to and not
  // begun anew.
  EXPECT_EQ(engine::ReadWholeFile(player.DataDir() / "analytics.jsonl"), lines);

  player.Restart();
  player.WaitForLobby();
  EXPECT_EQ(engine::ReadWholeFile(player.DataDir() / "analytics.jsonl"),
            lines + "{\"Event\":\"GameStart\"}\n");
}

TEST(Analytics, AFileThatCannotBeWrittenDoesNotDisturbPlay) {
  Player player(SavedGame{.story = "1"});
  // A directory under the file's name makes opening it for writing fail. It has to be made before
  // the game writes its first line, because create_directory throws where a regular file already
  // stands.
  std::filesystem::create_directory(player.DataDir() / "analytics.jsonl");
  player.PlayStoryEpisode();
  EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
