#pragma once

#include "engine/ports/audio.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/notifications.h"
#include "engine/ports/preferences.h"
#include "engine/ports/textures.h"

namespace engine {

/// All that the engine knows of the machine. Each outlives the engine, which binds it in the project's
/// container under its interface.
struct Ports {
  IDevice& device;
  IPreferences& preferences;
  IHttpClient& http;
  ITextureLoader& textures;
  IAudioOutput& audio;
  INotificationCenter& notifications;
};

}  // namespace engine
