#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/timers/timer.h"
#include "core/timers/timer_model.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace core {

class ILocalTimeProvider {
 public:
  virtual ~ILocalTimeProvider() = default;
  /// The device's clock.
  virtual DateTime LocalTime() const = 0;
};

/// Either may be empty.
struct TimerCallbacks {
  /// Told the remaining seconds on creation and on every change.
  std::function<void(double)> onTick;
  std::function<void()> onFinish;
};

/// Makes keyed countdowns, which their owner then starts. They count frame time, and are set right by
/// the wall clock when the focus, or for server timers the synchronization, comes back.
class ITimerService {
 public:
  using ModelPtr = std::shared_ptr<TimerModel>;
  using TimerPtr = std::shared_ptr<ITimer>;

  virtual ~ITimerService() = default;

  /// After `onFinish` the model is reset.
  virtual TimerPtr Create(ModelPtr model, TimerCallbacks callbacks = {}) = 0;
  /// For a server-time model it first waits until that clock is synchronized or `token` is cancelled.
  virtual runtime::Task<TimerPtr> CreateSynced(ModelPtr model, TimerCallbacks callbacks = {},
                                               runtime::CancellationToken token = {}) = 0;

  /// A timer of `secondsDuration` from now, on the device's clock.
  TimerPtr Create(std::string key, double secondsDuration, bool isSoloTick, float secondsTickInterval,
                  TimerCallbacks callbacks = {});
  TimerPtr Create(double secondsDuration, bool isSoloTick, float secondsTickInterval,
                  TimerCallbacks callbacks = {});
  /// `CreateSynced`, after making the model tick solo if asked to.
  runtime::Task<TimerPtr> Create(ModelPtr model, bool isSoloTick, TimerCallbacks callbacks,
                                 runtime::CancellationToken token = {});
  /// `CreateSynced` for an anonymous timer that ends at `endTime`.
  runtime::Task<TimerPtr> Create(DateTime endTime, TimerOptions options, TimerCallbacks callbacks = {},
                                 runtime::CancellationToken token = {});

  /// Whether the first timer with that key is running.
  virtual bool IsActive(std::string_view key) const = 0;
  /// Whether it is alive and not disposed.
  virtual bool IsExist(std::string_view key) const = 0;
  /// Null once its owner has let go of it.
  virtual TimerPtr TryGetTimer(std::string_view key) const = 0;

  bool IsActive(const TimerModel& model) const { return IsActive(model.Key); }
  bool IsExist(const TimerModel& model) const { return IsExist(model.Key); }
  TimerPtr TryGetTimer(const TimerModel& model) const { return TryGetTimer(model.Key); }

 protected:
  virtual DateTime LocalTime() const = 0;
};

/// The server clock and the focus provider are used when they are bound, before or after this.
struct TimerServicesInstaller {
  static void InstallBindings(runtime::Container& container);
  /// Gives a child container a service and a factory of its own, over the shared registry.
  static void InstallTimerService(runtime::Container& container);
};

}  // namespace core
