#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/date_time.h"
#include "engine/app_settings.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/preferences.h"
#include "runtime/cancellation.h"
#include "runtime/frame_clock.h"
#include "runtime/task.h"

namespace core {

/// Reads the reply {"timestamp":1700000000.5} by position: seconds since 1970 stand between the 13th
/// character and the last. Throws when that is no number, or no `DateTime`.
DateTime UnixTimeStampToDateTime(std::string_view reply);

class IServerTimeFetcher {
 public:
  virtual ~IServerTimeFetcher() = default;
  /// One request. A failure is logged and gives none.
  virtual runtime::Task<std::optional<DateTime>> GetTime(runtime::CancellationToken token = {}) = 0;
};

/// Asks the time server of the settings file; without one, every fetch fails silently.
class ServerTimeFetcher final : public IServerTimeFetcher {
 public:
  /// While this preference is 1, the device's clock answers in the server's place.
  static constexpr const char* kUseLocalTimeKey = "debug.games.quavel.use_local_time";

  ServerTimeFetcher(const engine::AppSettings& settings, engine::IHttpClient& http,
                    engine::IPreferences& preferences, engine::IDevice& device, runtime::FrameClock& clock);

  runtime::Task<std::optional<DateTime>> GetTime(runtime::CancellationToken token) override;

 private:
  runtime::Task<std::optional<DateTime>> Request(runtime::CancellationToken token);

  std::string _url;
  engine::IHttpClient& _http;
  engine::IPreferences& _preferences;
  engine::IDevice& _device;
  runtime::FrameClock& _clock;
};

}  // namespace core
