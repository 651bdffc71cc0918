/*
 * Plays the whole game through a support player or a bare engine rig and checks what a run leaves
 * behind: the order of its states, the stored save, the assets a scene holds and the failure
 * message when content is damaged. A test starts from a SavedGame or from nothing, goes on by
 * frames or by waiting for a state, and then reads the state, the save or the log. Restart is how
 * a test shows that something was really stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "assets/provider_extensions.h"
#include "core/messages/message_broker.h"
#include "core/states/game_state_machine.h"
#include "game/economy/user_data.h"
#include "game/flow/game_states.h"
#include "game/flow/messages.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"
#include "support/core/core_services.h"
#include "support/engine/engine_rig.h"

namespace {

using namespace game;
using namespace testing;
using support::Player;
using support::SavedGame;
using Names = std::vector<std::string>;

TEST(GameStates, RunInOrderWithTheTitleUpUntilEachSceneIsReady) {
  Player player(SavedGame{.story = "1"});
  Names seen;
  auto& broker = player.Get<core::IMessageBrokerService>();
  const auto started = broker.Receive<flow::MessageAnalyticsAppStarted>().Subscribe(
      [&](const auto&) { seen.emplace_back("app started"); });
  const auto entered = broker.Receive<flow::LobbyEntered>().Subscribe(
      [&](const auto&) { seen.emplace_back("lobby entered"); });
  // Polls until the state is the wanted one with no loading title over it, noting a state when it
  // differs from the last entry. After a message that entry is no state, so a state that went on
  // past a message would be listed twice; the expected list thus also says that messages fall on
  // state changes.
  const auto watchUntil = [&](const std::string& last) {
    player.WaitFor(last, [&] {
      const std::string now = player.State().state + (player.Reads("Loading") ? ", covered" : "");
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      return now == last;
    });
  };

  watchUntil("LobbySceneState");
  player.Get<progress::IEpisodeLauncher>().LaunchNarrative("Spring");
  watchUntil("GameSceneState");
  player.Tap(*player.Find("ButtonGameBackToLobby").at(0).node);
  watchUntil("LobbySceneState");

  EXPECT_THAT(seen, ElementsAre("BootstrapState, covered", "app started", "LobbyPreloadSceneState, covered",
                                "lobby entered", "LobbySceneState", "GameScenePreloadState, covered",
                                "GameSceneState", "LobbyPreloadSceneState, covered", "lobby entered",
                                "LobbySceneState"));
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(GameStates, ANewPlayersSaveListsItsContainersInTheirOrder) {
  Player player;
  player.Frames(10);
  // The regular expression holds the names in sequence, so a container saved in another place
  // fails the test even though it is there.
  EXPECT_THAT(
      player.Get<engine::IPreferences>().GetString("UserData"),
      Optional(ContainsRegex("OneTimeEventsUserData.*BoostersStorageUserData.*CurrenciesStorageUserData.*"
                             "GameProgressUserData.*CollectionsUserData.*BoostersUnlockedUserData")));
}

TEST(GameStates, StartingAmountsFillOnlyWhatThePlayerHasNeverHad) {
  Player player(SavedGame{.story = "1", .coins = 0});
  // The second run starts from what the first one saved. The stored 0 coins are not topped up in
  // either, and the hints stay at 3 instead of growing to 6.
  for (int run = 0; run < 2; ++run) {
    player.WaitForLobby();
    auto& boosters = player.Get<core::IUserDataProvider<economy::BoosterStorage>>().Data();
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(boosters.GetAmount(rewards::BoosterType::Hint), 3);
    EXPECT_EQ(player.Progress().SeasonUserModels.size(), 1u);
    player.Restart();
  }
}

TEST(GameStates, APendingTimedEpisodeIsCountedOnceAtStartUp) {
  Player player(SavedGame{.story = "3", .seasons = {{.id = "Spring", .standardEpisode = 5}}});
  player.WaitForLobby();
  // The mark is set by hand and saved, so that the restart finds it. Counting it once takes the
  // episode from 5 to 6 and makes the total 1.
  player.Progress().PendingStandardEpisodeToFinish = {.SeasonID = "Spring"};
  player.Get<core::ISaveTriggerProvider>().RequestSave();

  player.Restart();
  player.WaitForLobby();
  EXPECT_FALSE(player.Progress().PendingStandardEpisodeToFinish);
  EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
  EXPECT_EQ(player.Progress().FindSeason("Spring")->StandardEpisodeUserModel.Number, 6);
}

TEST(GameStates, NothingOfAnEpisodeActsOnceItHasBeenLeft) {
  Player player(SavedGame{.story = "1"});
  player.StartStoryEpisode();
  int ticks = 0;
  // One callback hangs on the container's task scope and one on a component of the episode's view,
  // so a frame in which both run adds 2.
  player.Get<runtime::TaskScope>().EveryFrame([&] { ++ticks; });
  player.Find("EpisodeView").at(0).node->Components().at(0)->Scope().EveryFrame([&] { ++ticks; });

  player.TapOn("ButtonGameBackToLobby");
  // The episode's scene is still the active one, so its unloading is not what stopped the
  // callbacks.
  ASSERT_EQ(player.GetEngine().Scenes().ActiveSceneName(), "Game");
  EXPECT_EQ(ticks, 2) << "only the frame of the press";
  player.WaitForLobby();
  EXPECT_EQ(ticks, 2);
}

TEST(PreloadLists, EachSceneHoldsItsOwnGroupAndTheCommonOneStays) {
  Player player(SavedGame{.story = "1"});
  auto& assets = player.Get<assets::IAssetsProvider>();
  // Returns the names that are loaded as a template, sprite or clip, in the order given. The
  // frames before it let queued releases run, so a list that comes back unchanged is loaded in
  // full.
  const auto loadedOf = [&](Names names) {
    player.Frames(5);
    std::erase_if(names, [&](const std::string& name) {
      return !assets.HasAsset<engine::Template>(name) && !assets.HasAsset<engine::Sprite>(name) &&
             !assets.HasAsset<engine::AudioClip>(name);
    });
    return names;
  };
  Names lobby{"tap", "WindowShop", "LobbyMap", "Grandpa_item", "bg_lobby", "task_1"};
  Names episode{"tap", "WindowShop", "Spring_1_n", "right_tap", "bg_music_Spring", "cow"};
  const support::LogCapture log;
  player.StartStoryEpisode();
  EXPECT_THAT(log.warnings, IsEmpty()) << "nothing is loaded twice";
  episode.push_back(player.Items().SingleSearchedItemModels.at(0)->ID() + "_ui");

  EXPECT_EQ(loadedOf(episode), episode);
  EXPECT_THAT(loadedOf(lobby), ElementsAre("tap", "WindowShop"));
  player.GoBackToLobby();
  EXPECT_EQ(loadedOf(lobby), lobby);
  EXPECT_THAT(loadedOf(episode), ElementsAre("tap", "WindowShop"));
}

TEST(GameStates, DamagedContentEndsTheGameWithAMessageAndTheSaveIntact) {
  struct Case {
    std::string file;
    std::string text;
    std::string message;
  };
  const std::string valuables = "resources/Tables/ValuablesInitialSheetData.json";
  // The first two cases fail at the start, the next two in the lobby and the last two when the
  // episode is launched.
  const Case cases[] = {
      {valuables, R"({"sheetData": {}})", "Could not start the game: .*ValuablesInitial"},
      {valuables, R"({"sheetData": {"a": {"ID": "a", "rewards": [{"GrantNoAds": true}]}}})",
       "Could not start the game: .*neither coins nor boosters"},
      {"catalog.json", "{", "Could not load the lobby: .*LobbyMap"},
      {"scenes/Lobby.json", "{", "Could not load the lobby: .*scenes/Lobby"},
      {"scenes/Game.json", R"({"components": {"Unheard": {}}})", "Could not load the episode: .*Unheard"},
      {"templates/episodes/Spring_2_n.json", "{", "Could not load the episode: .*Spring_2_n"},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.message);
    support::EngineRig rig;
    rig.WriteContent(damage.file, damage.text);
    rig.Get<engine::IPreferences>().SetString("UserData", SavedGame{.story = "2", .coins = 777}.Document());
    app::RegisterComponents(rig.Engine().Components());
    app::StartGame(rig.Engine());
    rig.Seconds(1);
    // Damage to an episode's content comes to light after a launch, so the cases that have not
    // failed by now go on to one.
    if (!rig.Engine().Failure()) rig.Get<progress::IEpisodeLauncher>().LaunchNarrative("Spring");
    rig.Seconds(1);

    EXPECT_THAT(rig.Engine().Failure(), Optional(ContainsRegex(damage.message)));
    rig.Restart();
    EXPECT_THAT(support::StoredSavedData(rig, "CurrenciesStorageUserData"), HasSubstr("777"));
    EXPECT_THAT(support::StoredSavedData(rig, "GameProgressUserData"), HasSubstr(R"("ID":"2")"));
  }
}

}  // namespace
