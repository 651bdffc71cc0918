#pragma once

#include <functional>
#include <memory>

#include "runtime/task_scope.h"

// One-second countdowns. The first report, the full time, comes in the frame after the start; the last
// is 0, followed by `onComplete`, which may be empty. A callback may restart or destroy its timer.
namespace core {

using CountdownTick = std::function<void(int timeLeft)>;

/// A countdown that can be paused. It ends with `owner` at the latest.
class SimpleTimer {
 public:
  explicit SimpleTimer(runtime::TaskScope& owner) : _scope(owner) {}

  /// Replaces a running countdown, but does not lift a pause. A disposed timer stays stopped.
  void Start(int timerValue, CountdownTick tickWithTimeLeft, std::function<void()> onComplete = {});
  /// Drops the reports; their one-second rhythm goes on.
  void Pause();
  /// Reports at once, which takes a second off the time left, also when the timer was not paused.
  void Resume();
  void Dispose() { _scope.Dispose(); }
  bool IsStopped() const { return _scope.IsDisposed(); }

 private:
  struct Run;

  void Report();

  std::shared_ptr<Run> _run;
  bool _isPaused = false;
  runtime::TaskScope _scope;
};

struct SimpleCountdown {
  /// Disposing the result stops the countdown without a further report.
  static runtime::Subscription Timer(runtime::FrameClock& clock, int timerValue,
                                     CountdownTick tickWithTimeLeft, std::function<void()> onComplete = {});
};

}  // namespace core
