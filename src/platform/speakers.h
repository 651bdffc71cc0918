#pragma once

#include <memory>

#include "engine/ports/audio.h"

namespace platform {

class ISpeakers : public engine::IAudioOutput {
 public:
  /// Holds all sound where it is while the game sleeps.
  virtual void SetSuspended(bool suspended) = 0;
};

/// The sound device, of which a process has one. Music is streamed from its file, and a one-shot is decoded
/// when it is first played. One that is started several times at once sounds once.
/// Without a device there is one warning, and everything works in silence.
std::unique_ptr<ISpeakers> OpenSpeakers();

}  // namespace platform
