/*
 * Checks music and one-shot sounds by listening to the mixed output, not by asking the speakers
 * what they play. A hook on the mixer receives each finished buffer; one helper reports whether
 * there is sound in it, another records the samples. The mixer has a single hook of this kind, so
 * the two helpers must not be used at the same time. The audio driver is chosen through the
 * environment, which has to happen before the speakers are opened.
 */
#include "platform/speakers.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <span>
#include <vector>

#include "build_paths.h"
#include "support/platform/pump_until.h"
#include "support/runtime/log_capture.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(kBuiltContentDir) / "sounds";

/// Whether anything but silence goes to the device in the next few buffers.
bool Audible() {
  // Written by the audio thread while the test thread reads it, hence the atomics.
  struct Heard {
    std::atomic<int> buffers;
    std::atomic<bool> sound;
  } heard;
  const auto listen = [](void* into, Uint8* bytes, int size) {
    auto& heard = *static_cast<Heard*>(into);
    if (std::any_of(bytes, bytes + size, std::identity())) heard.sound = true;
    ++heard.buffers;
  };
  Mix_SetPostMix(listen, &heard);
  // Sound ends the wait at once, while silence is believed only after the seventh buffer.
  EXPECT_TRUE(support::PumpUntil([] {}, [&] { return heard.sound || heard.buffers > 6; }));
  // The hook writes into a local variable, so it must be removed before the function returns.
  Mix_SetPostMix(nullptr, nullptr);
  return heard.sound;
}

/// What goes to the device from now on, as interleaved left and right samples.
class Recording {
 public:
  // The members are ready before this body runs, so the audio thread may call in at once. The hook
  // keeps this address, which is why copying is ruled out.
  Recording() { Mix_SetPostMix(Record, this); }
  ~Recording() { Mix_SetPostMix(nullptr, nullptr); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Returns a copy, because the audio thread may grow the vector as soon as the lock is released.
  std::vector<Sint16> Samples() {
    const std::scoped_lock lock(_mutex);
    return _samples;
  }

 private:
  static void Record(void* into, Uint8* bytes, int size) {
    auto& recording = *static_cast<Recording*>(into);
    const std::scoped_lock lock(recording._mutex);
    const auto* samples = reinterpret_cast<const Sint16*>(bytes);
    recording._samples.insert(recording._samples.end(), samples, samples + (size / sizeof(Sint16)));
  }

  std::mutex _mutex;
  std::vector<Sint16> _samples;
};

int PeakOf(std::span<const Sint16> samples) {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit into 16 bits.
  for (const Sint16 sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

TEST(Speakers, MusicIsHeardUnlessMutedPausedOrSuspended) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  speakers->PlayMusic(speakers->Load(kSounds / "bg_lobby.ogg", "bg_lobby"));
  EXPECT_TRUE(Audible());

  speakers->SetMusicMuted(true);
  // A change of volume while muted must not bring the music back.
  speakers->SetMusicVolume(.5f);
  EXPECT_FALSE(Audible());
  speakers->SetMusicMuted(false);
  speakers->SetSuspended(true);
  EXPECT_FALSE(Audible());
  speakers->SetSuspended(false);
  EXPECT_TRUE(Audible());

  // Coming back from suspension must not undo a pause that was asked for separately; starting
  // other music does end it.
  speakers->PauseMusic();
  speakers->SetSuspended(true);
  speakers->SetSuspended(false);
  EXPECT_FALSE(Audible());
  speakers->PlayMusic(speakers->Load(kSounds / "bg_music_Spring.ogg", "bg_music_Spring"));
  EXPECT_TRUE(Audible());
}

TEST(Speakers, OneShotsOverlapAndOutliveTheirOwner) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  auto sound = speakers->Load(kSounds / "bg_lobby.ogg", "long enough to stay playing");
  // Watches the sound without owning it, to see later when the last owner lets go.
  const std::weak_ptr<engine::ISound> watch = sound;
  speakers->SetOneShotsMuted(true);
  for (int i = 0; i < 40; ++i) speakers->PlayOneShot(sound, 1);
  EXPECT_LT(Mix_Playing(-1), 4) << "copies that start together would only clip";
  // Each Load gives a sound of its own, so the limit on copies started together does not apply,
  // and more than eight channels must be able to play.
  for (int i = 0; i < 20; ++i) speakers->PlayOneShot(speakers->Load(kSounds / "eventwin.ogg", "another"), 1);
  speakers->PlayOneShot(sound, 1);
  // From here on only the speakers can keep the sound alive, and they must do so while it plays.
  sound.reset();
  EXPECT_GT(Mix_Playing(-1), 8);
  EXPECT_FALSE(Audible());
  speakers->SetOneShotsMuted(false);
  EXPECT_TRUE(Audible());

  speakers->StopOneShots();
  ASSERT_TRUE(support::PumpUntil([] {}, [] { return Mix_Playing(-1) == 0; })) << "they fade out";
  EXPECT_FALSE(Audible());
  // All channels have ended by now, so after this call nothing may hold the sound any longer.
  speakers->StopOneShots();
  EXPECT_TRUE(watch.expired());
}

TEST(Speakers, AOneShotStoppedInMidSoundFadesOutRatherThanClicks) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speakers = OpenSpeakers();
  Recording recording;
  speakers->PlayOneShot(speakers->Load(kSounds / "bg_lobby.ogg", "a sound that goes on"), 1);
  // Two channels of 1024 samples each.
  constexpr size_t kBuffer = 2 * 1024;
  ASSERT_TRUE(support::PumpUntil([] {}, [&] { return recording.Samples().size() > 8 * kBuffer; }));
  const size_t stoppedAt = recording.Samples().size();
  speakers->StopOneShots();
  ASSERT_TRUE(support::PumpUntil([] {}, [] { return Mix_Playing(-1) == 0; }));

  const std::vector<Sint16> heard = recording.Samples();
  // Searches backwards for the last sample that is not zero. base() points one past it, so end is
  // the length up to the final silence, or 0 if nothing was heard.
  const auto end = static_cast<size_t>(
      std::find_if(heard.rbegin(), heard.rend(), [](Sint16 sample) { return sample != 0; }).base() -
      heard.begin());
  // Sound must go on after the stop, or it was cut off instead of faded.
  ASSERT_GT(end, stoppedAt);
  const int before = PeakOf(std::span(heard).subspan(stoppedAt - kBuffer, kBuffer));
  // 88 samples per channel are about two milliseconds at 44,100 a second. With a peak of 10,000
  // before the stop, this one must stay below 2,000. A silent recording fails too, since no peak
  // is below 0.
  const int last = PeakOf(std::span(heard).subspan(end - 2 * 88, 2 * 88));
  EXPECT_LT(last, before / 5) << "the last two milliseconds before silence are not quiet";
}

TEST(Speakers, ABadFileThrowsAndADamagedOneWarnsOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const support::TempFolder folder;
  const support::LogCapture log;
  const auto speakers = OpenSpeakers();
  EXPECT_THROW(speakers->Load(folder / "missing.ogg", "missing"), std::runtime_error);
  EXPECT_THROW(speakers->Load(folder.Write("text.ogg", "plain text"), "text"), std::runtime_error);

  // Starts with the mark of an Ogg page, so it must pass Load, and the damage shows only on
  // playing. Three attempts to play it may give one warning in all.
  const auto damaged = speakers->Load(folder.Write("cut.ogg", "OggS and no more"), "cut");
  speakers->PlayOneShot(damaged, 1);
  speakers->PlayOneShot(damaged, 1);
  speakers->PlayMusic(damaged);
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("cut")));
}

TEST(Speakers, WithoutADeviceThereIsOneWarningAndTheGameSeesNoDifference) {
  // No driver has this name, so the device cannot be opened.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const support::LogCapture log;
  const auto speakers = OpenSpeakers();
  const auto sound = speakers->Load(kSounds / "tap.ogg", "tap");
  speakers->PlayOneShot(sound, 1);
  speakers->SetOneShotsMuted(true);
  speakers->PlayMusic(sound);
  EXPECT_TRUE(speakers->IsMusicPlaying());
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace platform
