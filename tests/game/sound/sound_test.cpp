/*
 * Checks which clips and which music track the audio service starts in answer to messages, and how
 * the sound and music switches affect them. The tests publish through the message broker or change
 * a setting, and the service responds through a recording audio port that notes starts, stops,
 * volume and muting. Publish and Switch return the clips started by that one call and empty the
 * record, so the steps of a test do not mix.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings/local_toggle_settings.h"
#include "game/dialogues/messages.h"
#include "game/episode/items/decor_view.h"
#include "game/episode/items/wrong_tap.h"
#include "game/episode/messages.h"
#include "game/flow/game_states.h"
#include "game/lobby/messages.h"
#include "game/sound/audio_service.h"
#include "support/assets/assets_rig.h"
#include "support/core/core_services.h"
#include "windows/window.h"

namespace game::sound {
namespace {

using namespace episode;
using core::LocalSettingType;
using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
 protected:
  // The installers run before the engine starts, and the clips are loaded after it.
  Sound() {
    support::InstallCore<>(rig);
    rig.Project().Install<AudioInstaller>();
    // This clip is loaded although nothing should play it: otherwise the silence after a wrong tap
    // could simply come from a missing clip.
    rig.content.AddClip("wrong_tap");
    rig.Engine().Start();
    for (const char* clip : {"tap", "right_tap", "wrong_tap", "eventwin", "cow", "Phrases/start_1_1.ogg",
                             "bg_lobby", "bg_music_Spring"})
      rig.Load(clip, assets::AssetType::AudioClip);
  }
  // Runs after each test, so asking for a clip that is not loaded must not log an error either.
  ~Sound() override { EXPECT_THAT(rig.log.errors, IsEmpty()); }

  /// These two give the clips that they start.
  std::vector<std::string> Publish(const auto& message) {
    rig.Get<core::IMessageBrokerService>().Publish(message);
    // The exchange leaves an empty list behind, so the next call reports only its own clips.
    return std::exchange(audio.started, {});
  }
  std::vector<std::string> Switch(LocalSettingType setting, bool isOn) {
    rig.Get<core::ILocalToggleSettingsProvider>().ChangeSetting(setting, isOn);
    return std::exchange(audio.started, {});
  }

  EpisodeStartedMessage EpisodeIn(const std::string& season) {
    return {flow::EpisodeSettingsStandard{season}, saved};
  }

  support::AssetsRig rig;
  // Refers into `rig` and so has to be declared after it.
  engine::RecordingAudio& audio = rig.ports.audio;
  progress::StandardEpisodeUserModel saved;
};

TEST_F(Sound, EachEventHasItsOneShot) {
  const auto animal = progress::DecorInteractableEntity::Animal;
  EXPECT_THAT(Publish(core::MessageActionButton("AnyButton")), ElementsAre("tap"));
  EXPECT_THAT(Publish(windows::MessageWindowCloseButtonPressed()), ElementsAre("tap"));
  EXPECT_THAT(Publish(EpisodeItemFoundMessage(nullptr, nullptr, {})), ElementsAre("right_tap"));
  EXPECT_THAT(Publish(EpisodeTimerMessage(EpisodeTimerMessage::State::TimeOut)), ElementsAre("eventwin"));
  EXPECT_THAT(Publish(MessageInteractableSoundTapped("cow", animal)), ElementsAre("cow"));
  EXPECT_THAT(Publish(MessageInteractableSoundTapped("not loaded", animal)), IsEmpty());
  EXPECT_THAT(Publish(lobby::MessageSeasonUnlocked("Summer")), IsEmpty());
  EXPECT_THAT(Publish(MessageWrongTap(engine::PointerEvent{})), IsEmpty()) << "a wrong tap is silent";
  // Ordinary one-shots may overlap: none of those above has stopped another.
  EXPECT_EQ(audio.oneShotStops, 0);

  // The clip is loaded by its path but reported by its bare name.
  EXPECT_THAT(Publish(dialogues::MessagePhrase("start_1_1", false)), ElementsAre("start_1_1"));
  EXPECT_THAT(Publish(dialogues::MessagePhrase("start_1_1", true)), IsEmpty());
  // Both phrase messages stop what is playing, even the second, which starts nothing itself.
  EXPECT_EQ(audio.oneShotStops, 2);
}

TEST_F(Sound, MusicFollowsTheLobbyAndTheEpisode) {
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.7f);
  // Entering the lobby starts its track again on the second visit too, unlike PlayAmbient below,
  // which leaves a playing track alone.
  for (int visit = 0; visit < 2; ++visit) EXPECT_THAT(Publish(flow::LobbyEntered()), ElementsAre("bg_lobby"));
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.33f);
  rig.Get<IAudioService>().PlayAmbient("bg_music_Spring");
  EXPECT_EQ(audio.music, "bg_lobby") << "a playing track is not replaced";

  // No track is loaded for this season, so the lobby music stops and nothing takes its place.
  EXPECT_THAT(Publish(EpisodeIn("Atlantis")), IsEmpty());
  EXPECT_FALSE(audio.musicPlaying);
  EXPECT_THAT(Publish(EpisodeIn("Spring")), ElementsAre("bg_music_Spring"));
  EXPECT_FLOAT_EQ(audio.musicVolume, 1);
  // Finding everything does not end the music yet; that happens with the message after the delay,
  // together with the win sound.
  Publish(EpisodeAllFoundMessage({}, saved));
  EXPECT_TRUE(audio.musicPlaying);
  EXPECT_THAT(Publish(EpisodeCompletedAndDelayPassedMessage({}, saved)), ElementsAre("eventwin"));
  EXPECT_FALSE(audio.musicPlaying);
}

TEST_F(Sound, MusicSwitchedOnPlaysTheTrackThatWasAskedForWhileItWasOff) {
  Publish(EpisodeIn("Spring"));
  Switch(LocalSettingType::Music, false);
  EXPECT_TRUE(audio.musicMuted && !audio.musicPlaying);
  // Nothing starts, but the request is remembered: switching music on plays the lobby track and
  // not the Spring one that was cut off. One-shots have their own switch and still sound.
  EXPECT_THAT(Publish(flow::LobbyEntered()), IsEmpty());
  EXPECT_THAT(Publish(core::MessageActionButton("AnyButton")), ElementsAre("tap"));
  EXPECT_THAT(Switch(LocalSettingType::Music, true), ElementsAre("bg_lobby"));
  EXPECT_FALSE(audio.musicMuted);
}

TEST_F(Sound, SoundSwitchedOffMutesWhatIsPlayingAndStartsNothing) {
  Switch(LocalSettingType::Sound, false);
  EXPECT_TRUE(audio.oneShotsMuted);
  // Muting does not stop one-shots that are already playing, while new ones are not started at
  // all. Music is unaffected, as the lobby track shows.
  EXPECT_EQ(audio.oneShotStops, 0);
  EXPECT_THAT(Publish(core::MessageActionButton("AnyButton")), IsEmpty());
  EXPECT_THAT(Publish(flow::LobbyEntered()), ElementsAre("bg_lobby"));
  Switch(LocalSettingType::Sound, true);
  EXPECT_FALSE(audio.oneShotsMuted);
}

}  // namespace
}  // namespace game::sound
