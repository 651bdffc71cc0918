#pragma once

#include <optional>

#include "core/common/date_time.h"
#include "runtime/cancellation.h"
#include "runtime/reactive_property.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace core {

class IApplicationFocusProvider {
 public:
  virtual ~IApplicationFocusProvider() = default;
  /// True when the application gained focus, false when it lost it.
  virtual runtime::Observable<bool> ApplicationFocusChanged() const = 0;
};

/// A clock that follows the time server. It runs on from the last answer, and from the device's clock
/// before the first. Losing the focus or the connection unsynchronizes it; regaining either retries.
class IServerTimeProvider {
 public:
  virtual ~IServerTimeProvider() = default;

  virtual DateTime ServerTime() const = 0;
  virtual const runtime::ReactiveProperty<bool>& IsSynced() const = 0;
  virtual bool IsSyncedWithInternetConnection() const = 0;
  /// Waits until the clock is synchronized or `token` is cancelled; gives the time either way.
  virtual runtime::Task<DateTime> GetServerTime(runtime::CancellationToken token = {}) = 0;
  /// Waits for a fetch under way, then fetches once unless that left it synchronized and connected.
  virtual runtime::Task<> ForceSync(runtime::CancellationToken token = {}) = 0;
};

/// The time until the server's next midnight, in the device's time zone.
class IServerTimeCountdown {
 public:
  virtual ~IServerTimeCountdown() = default;
  /// The first synchronized call stores the span, which then counts down a second at a time and,
  /// once it has run out, on to the following midnight. Before that it is the largest span.
  virtual TimeSpan UntilTomorrow() = 0;
  /// The stored span, else one computed afresh; none while neither can be had.
  virtual std::optional<TimeSpan> TryGetUntilTomorrow() const = 0;
};

/// Needs `NetworkServicesInstaller` in the same container.
struct ServerTimeInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
