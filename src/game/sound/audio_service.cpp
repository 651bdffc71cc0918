/*
 * Plays short sounds and one music track as the player's settings allow. `Initialize` subscribes
 * to the volume and both switches, and from then on their changes go to the output. The name of
 * the last requested track is kept, so that switching music on can start it. `Dispose` ends the
 * subscriptions.
 */
#include "game/sound/audio_service.h"

#include <string>

#include "engine/ports/audio.h"
#include "game/sound/audio_clips.h"
#include "game/sound/audio_settings.h"
#include "game/sound/message_sound_binder.h"
#include "runtime/container.h"

namespace game::sound {
namespace {

class AudioService final : public IAudioService {
 public:
  AudioService(IAudioClipsProvider& clips, IAudioSettings& settings, engine::IAudioOutput& output)
      : _clips(clips), _settings(settings), _output(output) {}

  void Initialize() override {
    // The callbacks hold `this`, so the subscriptions must end before the service does.
    _settings.AmbientVolume().Subscribe(_subscriptions, [this](float volume) { SetAmbientVolume(volume); });
    _settings.IsAmbientOn().Subscribe(_subscriptions, [this](bool isOn) { SwitchMusic(isOn); });
    _settings.IsSoundOn().Subscribe(_subscriptions, [this](bool isOn) { _output.SetOneShotsMuted(!isOn); });
  }

  void Dispose() override { _subscriptions.Dispose(); }

  void PlayOneShot(std::string_view audioFileName, float volume) override {
    // Muting alone would let a sound start silently and become audible if the switch came on
    // midway.
    if (!_settings.IsSoundOn().Value()) return;
    if (const auto clip = _clips.TryGetClipByName(audioFileName)) _output.PlayOneShot(clip->sound, volume);
  }

  void StopOneShot() override { _output.StopOneShots(); }

  void PlayAmbient(std::string_view audioClipName) override {
    // Stored before any check, so a track requested while music is off can still start later.
    _lastPlayedAudioClipName = audioClipName;
    PlayLastAmbient();
  }

  void PlayLastAmbient() override {
    // If "b" is requested while "a" plays, "a" goes on, but "b" is what starts after a pause.
    if (_lastPlayedAudioClipName.empty() || !_settings.IsAmbientOn().Value() || _output.IsMusicPlaying())
      return;
    if (const auto clip = _clips.TryGetClipByName(_lastPlayedAudioClipName)) _output.PlayMusic(clip->sound);
  }

  void PauseAmbient() override { _output.PauseMusic(); }
  void SetAmbientVolume(float volume) override { _output.SetMusicVolume(volume); }

 private:
  // `PlayLastAmbient` reads the switch again, so the property must already hold its new value when
  // it notifies.
  void SwitchMusic(bool isOn) {
    _output.SetMusicMuted(!isOn);
    if (isOn)
      PlayLastAmbient();
    else
      PauseAmbient();
  }

  IAudioClipsProvider& _clips;
  IAudioSettings& _settings;
  engine::IAudioOutput& _output;
  std::string _lastPlayedAudioClipName;
  runtime::CompositeDisposable _subscriptions;
};

}  // namespace

void AudioInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<AudioService, IAudioService>();
  container.Bind<AudioSettings, IAudioSettings>();
  container.Bind<AudioClipsProvider, IAudioClipsProvider>();
  // Bound by its class alone, without an interface.
  container.Bind<MessageSoundBinder>();
}

}  // namespace game::sound
