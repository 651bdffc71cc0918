#pragma once

#include <string_view>

#include "runtime/hooks.h"

namespace runtime {
class Container;
}

namespace game::sound {

/// Plays loaded clips by name on the output's two channels, as far as the player's switches allow; a clip
/// that is not loaded is silence. Features do not call it: they publish messages.
class IAudioService : public runtime::IInitializable, public runtime::IDisposable {
 public:
  /// Over whatever else is sounding.
  virtual void PlayOneShot(std::string_view audioFileName, float volume) = 0;
  /// From its beginning, looping. A track that is playing is not replaced: pause it first.
  virtual void PlayAmbient(std::string_view audioClipName) = 0;
  /// Stops all of them.
  virtual void StopOneShot() = 0;
  /// The track last asked for, whether or not it was heard.
  virtual void PlayLastAmbient() = 0;
  virtual void PauseAmbient() = 0;
  /// Leaves the setting `AmbientVolume` as it is.
  virtual void SetAmbientVolume(float volume) = 0;
};

struct AudioInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::sound
