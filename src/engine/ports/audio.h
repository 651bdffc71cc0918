#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Sound data that the output can play; freed with its last owner.
class ISound {
 public:
  virtual ~ISound() = default;
};

/// Two channels: one looping piece of music, and one-shots that may overlap. The output keeps a sound
/// alive while it plays. Volumes run from 0 to 1.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  /// Throws when the file is missing or is no sound. `name` is for logs and tests.
  virtual std::shared_ptr<ISound> Load(const std::filesystem::path& file, std::string name) = 0;

  virtual void PlayOneShot(std::shared_ptr<ISound> sound, float volume) = 0;
  virtual void StopOneShots() = 0;
  virtual void SetOneShotsMuted(bool muted) = 0;

  /// From its beginning, looping.
  virtual void PlayMusic(std::shared_ptr<ISound> sound) = 0;
  virtual void PauseMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetMusicMuted(bool muted) = 0;
};

}  // namespace engine
