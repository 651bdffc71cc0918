#pragma once

#include <cstdint>
#include <functional>

#include "runtime/ease.h"
#include "runtime/observable.h"

namespace runtime {

/// The game's time, and the timers that run on it. It outlives everything that uses it.
/// A timer first looks at the clock in the frame after the one that started it, whatever its delay.
/// Features start timers through a `TaskScope`, which owns them.
class FrameClock {
 public:
  using Action = std::function<void()>;

  /// Slack for comparing sums of frame times, so that 30 steps of 1/60 s make half a second.
  static constexpr double kTolerance = 1e-5;

  /// Game time in seconds. A long stall counts as a third of a second.
  double Time() const { return _time; }
  float DeltaTime() const { return static_cast<float>(_deltaTime); }
  /// Seconds since start-up, stalls included.
  double UnscaledTime() const { return _unscaledTime; }
  int64_t Frame() const { return _frame; }

  Subscription After(double seconds, Action action);
  Subscription AfterFrames(int frames, Action action);
  /// Fires after `firstDelay` and then on every `period`, at most once a frame.
  Subscription Every(double firstDelay, double period, Action action);
  Subscription EveryFrame(Action action);
  /// Like `EveryFrame`, in the tweens' phase.
  Subscription EveryTweenStep(Action action);

  Ease DefaultEase() const { return _defaultEase; }
  void SetDefaultEase(Ease ease) { _defaultEase = ease; }

  /// The frame loop calls these three in this order. Errors of callbacks are logged.
  void Advance(double elapsedSeconds);
  void RunTimers() { _timers.EmitLogged({}); }
  void RunTweens() { _tweens.EmitLogged({}); }

 private:
  Subscription FromNextFrame(const Subject<>& phase, Action action);
  Subscription Once(std::function<bool()> isDue, Action action);

  double _time = 0;
  double _deltaTime = 1.0 / 60;
  double _unscaledTime = 0;
  double _unscaledDeltaTime = 1.0 / 60;
  int64_t _frame = 0;
  Ease _defaultEase = Ease::Linear;
  Subject<> _timers;
  Subject<> _tweens;
};

}  // namespace runtime
