#pragma once

#include "runtime/frame_clock.h"
#include "runtime/subscription.h"
#include "runtime/task.h"

namespace runtime {

/// The owner of routines, timers, tweens and subscriptions. When it is cleared, disposed or
/// destroyed they end without running anything further.
///
/// Every container has one, which its services receive as `TaskScope&` and which ends before any of
/// them; every component has one (`Scope()`). Make another for something shorter-lived, and declare
/// it after the members its callbacks touch.
class TaskScope : public CompositeDisposable {
 public:
  using Action = FrameClock::Action;

  explicit TaskScope(FrameClock& clock) : _clock(clock) {}
  /// A scope that also ends when `parent` is cleared or disposed.
  explicit TaskScope(TaskScope& parent);
  ~TaskScope();

  FrameClock& Clock() const { return _clock; }

  /// Runs `task` up to its first wait and owns it from there. An error that leaves it is logged.
  WeakSubscription Start(Task<> task);
  template <class T>
  WeakSubscription Start(Task<T> task) {
    return Start(IgnoreResult(std::move(task)));
  }

  WeakSubscription After(double seconds, Action action);
  WeakSubscription AfterFrames(int frames, Action action);
  WeakSubscription NextFrame(Action action) { return AfterFrames(1, std::move(action)); }
  WeakSubscription Every(double firstDelay, double period, Action action);
  WeakSubscription EveryFrame(Action action);

 private:
  FrameClock& _clock;
  WeakSubscription _placeInParent;
};

}  // namespace runtime
