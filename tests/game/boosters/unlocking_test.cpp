/*
 * Checks which booster an episode's start unlocks and how that is saved. Start builds the services
 * over a small story table, and Play publishes an EpisodeStartedMessage and collects what the
 * saved model announces as unlocked. Hint, Magnet and Compass belong to the episodes 2, 3 and 4.
 * An episode at or after that row brings the first booster still missing, at most one for each
 * start.
 */
#include "game/boosters/unlocking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/messages/message_broker.h"
#include "game/boosters/unlocked_user_model.h"
#include "game/episode/messages.h"
#include "game/progress/config/narrative_episode_config.h"
#include "support/core/core_services.h"

namespace game::boosters {
namespace {

using namespace support;
using namespace testing;
using rewards::BoosterType;
using enum BoosterType;

constexpr const char* kKey = "BoostersUnlockedUserData";

flow::IEpisodeSettings Story(const std::string& id) { return flow::EpisodeSettingsNarrative{id, "Farm", 1}; }

class Unlocking : public Test {
 protected:
  /// The story's order is that of its rows, not of their IDs.
  void Start() {
    // This is not in a constructor, because saved data has to be stored before the engine starts.
    // One test below does so.
    InstallCore<BoostersUnlockedUserData>(rig);
    InstallTable<progress::NarrativeEpisodeConfig>(rig,
                                                   R"({"1": {"ID": "1"}, "9": {"ID": "9"}, "2": {"ID": "2"},
      "3": {"ID": "3"}, "4": {"ID": "4"}, "10": {"ID": "10"}})");
    rig.Project()
        .Bind<progress::NarrativeEpisodesConfigsProvider, progress::INarrativeEpisodesConfigsProvider>();
    rig.Project().Install<BoostersCommonInstaller>();
    rig.Engine().Start();
  }

  /// The boosters that the episode's start unlocks.
  std::vector<BoosterType> Play(const flow::IEpisodeSettings& settings) {
    std::vector<BoosterType> unlocked;
    // The subscription lasts as long as this variable, so each call collects only the unlocks of
    // its own episode.
    const auto listening = Model().Unlocked().Subscribe([&](BoosterType type) { unlocked.push_back(type); });
    progress::NarrativeEpisodeUserModel episode;
    rig.Get<core::IMessageBrokerService>().Publish(episode::EpisodeStartedMessage(settings, episode));
    // Gives the unlock time to happen and the saved data time to be written before the caller
    // looks at either.
    rig.Frames(2);
    return unlocked;
  }

  BoostersUnlockedUserModel& Model() { return rig.Get<BoostersUnlockedUserData>().Data(); }

  EngineRig rig;
};

TEST_F(Unlocking, EachBoosterArrivesOnceWithItsEpisodeAndIsSaved) {
  Start();
  EXPECT_THAT(Play(Story("1")), IsEmpty());
  // As a number 9 is past 2, but its row comes before that of 2, so nothing is due yet.
  EXPECT_THAT(Play(Story("9")), IsEmpty());
  // A standard episode unlocks nothing, even with a number as high as 4.
  EXPECT_THAT(Play(flow::EpisodeSettingsStandard{"Farm", 4}), IsEmpty());
  EXPECT_THAT(Play(Story("2")), ElementsAre(Hint));
  EXPECT_THAT(StoredSavedData(rig, kKey), HasSubstr(R"("_unlockedBoosters":[0])"));
  // Hint is already there and Magnet isn't due before row 3, so a replay brings nothing.
  EXPECT_THAT(Play(Story("2")), IsEmpty());
  EXPECT_THAT(Play(Story("3")), ElementsAre(Magnet));
  EXPECT_THAT(Play(Story("4")), ElementsAre(Compass));
  EXPECT_THAT(Play(Story("10")), IsEmpty());
}

TEST_F(Unlocking, APlayerFurtherOnCatchesUpOneBoosterAnEpisode) {
  Start();
  // Row 10 is past all three, so three starts of the same episode hand them out in order, one at a
  // time.
  for (const BoosterType booster : {Hint, Magnet, Compass})
    EXPECT_THAT(Play(Story("10")), ElementsAre(booster));
}

TEST_F(Unlocking, AnEpisodeNamesItsBoosterAlsoOnceThatIsUnlocked) {
  Start();
  Model().Unlock(Magnet);
  const auto& unlocks = rig.Get<IBoosterUnlockByEpisodeProvider>();
  // The answer depends on the episode and not on what is still locked: Magnet is named although
  // the player has it already. Episode 10 brings catch-ups, yet has no booster of its own.
  EXPECT_EQ(unlocks.BoosterEpisodeIsUnlockingOrUnlockedBefore(Story("3")), Magnet);
  EXPECT_EQ(unlocks.BoosterEpisodeIsUnlockingOrUnlockedBefore(Story("10")), std::nullopt);
  EXPECT_EQ(unlocks.BoosterEpisodeIsUnlockingOrUnlockedBefore(flow::EpisodeSettingsStandard{"Farm", 3}),
            std::nullopt);
}

TEST_F(Unlocking, UnlocksAndUsesKeepTheirStoredForm) {
  StoreSavedData(rig, kKey,
                 R"({"_unlockedBoosters": [0], "_usedTimes": {"0": {"Value": 4, "HasValue": true}}})");
  Start();
  EXPECT_EQ(Model().UsedTimes(Hint).Value(), 4);
  EXPECT_FALSE(Model().ContainsUsedTimes(Compass));
  // Compass has no entry yet, so its first use creates one with the value 1.
  Model().HandleUsingBooster(Compass);
  // Hint is unlocked already and must not be listed twice. Episode 3 then adds only Magnet, which
  // gives [0,1].
  Model().Unlock(Hint);
  Play(Story("3"));
  EXPECT_EQ(StoredSavedData(rig, kKey),
            R"({"_unlockedBoosters":[0,1],"_usedTimes":{"0":{"Value":4,"HasValue":true},)"
            R"("2":{"Value":1,"HasValue":true}}})");
}

}  // namespace
}  // namespace game::boosters
