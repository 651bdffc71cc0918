#include "platform/speakers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/quiet_stderr.h"
#include "runtime/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace runtime;

/// The rate of the content, so that no clip is resampled on the game's thread.
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr Uint64 kBufferMilliseconds = 1000 * kBufferSamples / kSampleRate;
constexpr int kVoices = 16;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;
/// A one-shot that is stopped fades out over this long, as a cut in mid-sound is heard as a click.
constexpr int kFadeOutFrames = kSampleRate / 40;
constexpr int kFadeOutMilliseconds = 1000 * kFadeOutFrames / kSampleRate + 2 * kBufferMilliseconds;
constexpr int kChannels = 2;

struct MixerDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicStream = std::unique_ptr<Mix_Music, MixerDeleter>;

/// Counts the frames of its voice's fade out.
struct FadeOut {
  int framesDone = 0;
};

/// Runs on the device's thread, on a voice's 16-bit stereo samples before they are mixed; silence once the
/// fade is over.
void ApplyFadeOut(int /*voice*/, void* stream, int bytes, void* fade) {
  auto* samples = static_cast<Sint16*>(stream);
  int& done = static_cast<FadeOut*>(fade)->framesDone;
  const int frames = bytes / static_cast<int>(kChannels * sizeof(Sint16));
  for (int frame = 0; frame < frames; ++frame, ++done) {
    const float gain = std::max(0.f, 1 - static_cast<float>(done) / kFadeOutFrames);
    for (int channel = 0; channel < kChannels; ++channel) {
      Sint16& sample = samples[(frame * kChannels) + channel];
      sample = static_cast<Sint16>(static_cast<float>(sample) * gain);
    }
  }
}

int MixerVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class Sound final : public ISound {
 public:
  Sound(fs::path file, std::string name) : _file(std::move(file)), _name(std::move(name)) {
    std::string magic(4, '\0');
    std::ifstream(_file, std::ios::binary).read(magic.data(), std::ssize(magic));
    if (magic != "OggS") throw std::runtime_error(_file.string() + ": missing, or not an Ogg sound");
  }

  /// These two give null, with one warning, when the file cannot be decoded.
  Mix_Chunk* Decoded() {
    if (!_decoded && !_broken) _decoded.reset(Checked(Mix_LoadWAV(_file.c_str())));
    return _decoded.get();
  }
  MusicStream Stream() { return MusicStream(_broken ? nullptr : Checked(Mix_LoadMUS(_file.c_str()))); }

 private:
  template <class T>
  T* Checked(T* loaded) {
    _broken = !loaded;
    if (_broken) LogWarning("The sound {} cannot be played: {}", _name, Mix_GetError());
    return loaded;
  }

  fs::path _file;
  std::string _name;
  std::unique_ptr<Mix_Chunk, MixerDeleter> _decoded;
  bool _broken = false;
};

class Speakers final : public ISpeakers {
 public:
  Speakers() : _open(OpenDevice()) {
    if (_open)
      Mix_AllocateChannels(kVoices);
    else
      LogWarning("There is no sound device, so the game is silent ({}).", SDL_GetError());
  }

  ~Speakers() override {
    if (_open) Mix_HaltChannel(kAllVoices);
    _voices = {};
    _music.reset();
    if (_open) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<ISound> Load(const fs::path& file, std::string name) override {
    return std::make_shared<Sound>(file, std::move(name));
  }

  void PlayOneShot(std::shared_ptr<ISound> sound, float volume) override {
    Mix_Chunk* chunk = _open && sound ? static_cast<Sound&>(*sound).Decoded() : nullptr;
    if (!chunk || HasJustStarted(*sound)) return;
    const int voice = TakeVoice();
    _voices[voice] = {.sound = std::move(sound), .volume = volume, .startedAt = SDL_GetTicks64()};
    Mix_Volume(voice, MixerVolume(volume, _oneShotsMuted));
    Mix_PlayChannel(voice, chunk, 0);
  }

  /// A voice keeps its sound until it has faded out.
  void StopOneShots() override {
    for (int voice = 0; voice < kVoices; ++voice) {
      Voice& playing = _voices[voice];
      if (!_open || !Mix_Playing(voice)) {
        playing = {};
      } else if (!playing.isFading) {
        playing.isFading = true;
        Mix_RegisterEffect(voice, ApplyFadeOut, nullptr, &playing.fadeOut);
        Mix_ExpireChannel(voice, kFadeOutMilliseconds);
      }
    }
  }

  void SetOneShotsMuted(bool muted) override {
    _oneShotsMuted = muted;
    for (int voice = 0; _open && voice < kVoices; ++voice)
      Mix_Volume(voice, MixerVolume(_voices[voice].volume, muted));
  }

  void PlayMusic(std::shared_ptr<ISound> sound) override {
    _musicPlaying = sound != nullptr;
    _music = _open && sound ? static_cast<Sound&>(*sound).Stream() : nullptr;
    if (_music) Mix_PlayMusic(_music.get(), kForever);
    ApplyToMusic();
  }

  void PauseMusic() override {
    _musicPlaying = false;
    ApplyToMusic();
  }

  bool IsMusicPlaying() const override { return _musicPlaying; }

  void SetMusicVolume(float volume) override {
    _musicVolume = volume;
    ApplyToMusic();
  }

  void SetMusicMuted(bool muted) override {
    _musicMuted = muted;
    ApplyToMusic();
  }

  void SetSuspended(bool suspended) override {
    _suspended = suspended;
    if (_open) suspended ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices);
    ApplyToMusic();
  }

 private:
  struct Voice {
    std::shared_ptr<ISound> sound;
    float volume = 0;
    Uint64 startedAt = 0;
    bool isFading = false;
    /// Touched only by the device's thread while the voice fades.
    FadeOut fadeOut;
  };

  static bool OpenDevice() {
    const QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  }

  /// Copies of a sound that start in one buffer add up sample for sample: they are heard as one, but clip.
  bool HasJustStarted(const ISound& sound) const {
    return std::ranges::any_of(_voices, [&sound, now = SDL_GetTicks64()](const Voice& voice) {
      return voice.sound.get() == &sound && !voice.isFading && now - voice.startedAt < kBufferMilliseconds;
    });
  }

  /// A silent voice, or else the one that has played longest. Lets go of the sounds that have ended.
  int TakeVoice() {
    for (int voice = 0; voice < kVoices; ++voice)
      if (!Mix_Playing(voice)) _voices[voice] = {};
    constexpr int kAnyGroup = -1;
    int voice = Mix_GroupAvailable(kAnyGroup);
    if (voice < 0) voice = std::max(0, Mix_GroupOldest(kAnyGroup));
    Mix_HaltChannel(voice);
    return voice;
  }

  void ApplyToMusic() const {
    if (!_open) return;
    Mix_VolumeMusic(MixerVolume(_musicVolume, _musicMuted));
    _musicPlaying && !_suspended ? Mix_ResumeMusic() : Mix_PauseMusic();
  }

  bool _open;
  bool _suspended = false;
  std::array<Voice, kVoices> _voices;
  bool _oneShotsMuted = false;
  MusicStream _music;
  bool _musicPlaying = false;
  bool _musicMuted = false;
  float _musicVolume = 1;
};

}  // namespace

std::unique_ptr<ISpeakers> OpenSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace platform
