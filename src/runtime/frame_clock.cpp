/*
 * Advances the game's time and turns delays into checks made once a frame. Every timer is a
 * handler on one of two subjects, which the frame loop emits after Advance, so a timer sees the
 * new time and frame number.
 */
#include "runtime/frame_clock.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr double kShortestStep = 1e-4;
constexpr double kLongestStep = 1.0 / 3;

/// A timer that ends itself before it fires, so that its owner can forget it.
struct OneShot final : Connection {
  void OnEnd() override { polling.Dispose(); }
  Subscription polling;
};

}  // namespace

void FrameClock::Advance(double elapsedSeconds) {
  // Zero or negative elapsed time still moves both clocks forward by 0.0001 s. A stall of 2 s adds
  // 2 to the unscaled time but 1/3 to the game time.
  _unscaledDeltaTime = std::max(elapsedSeconds, kShortestStep);
  _deltaTime = std::min(_unscaledDeltaTime, kLongestStep);
  _unscaledTime += _unscaledDeltaTime;
  _time += _deltaTime;
  ++_frame;
}

Subscription FrameClock::After(double seconds, Action action) {
  return Once([this, due = _time + seconds] { return _time + kTolerance >= due; }, std::move(action));
}

Subscription FrameClock::AfterFrames(int frames, Action action) {
  return Once([this, due = _frame + frames] { return _frame >= due; }, std::move(action));
}

Subscription FrameClock::Every(double firstDelay, double period, Action action) {
  return EveryFrame([this, period, due = _time + firstDelay, action = std::move(action)]() mutable {
    if (_time + kTolerance < due) return;
    // Stepping from the due time and not from now keeps late frames from adding up. With period
    // 0.1 and due 1.0, a frame at 1.25 fires and the next frames fire too until due passes the
    // clock. It moves before the action, so an action that throws does not repeat early.
    due += period;
    action();
  });
}

Subscription FrameClock::EveryFrame(Action action) { return FromNextFrame(_timers, std::move(action)); }

Subscription FrameClock::EveryTweenStep(Action action) { return FromNextFrame(_tweens, std::move(action)); }

Subscription FrameClock::FromNextFrame(const Subject<>& phase, Action action) {
  return phase.Subscribe([this, started = _frame, action = std::move(action)] {
    if (_frame > started) action();
  });
}

Subscription FrameClock::Once(std::function<bool()> isDue, Action action) {
  const auto timer = std::make_shared<OneShot>();
  // The handler holds a plain pointer, so it does not keep the timer alive; ownership goes out
  // with the returned subscription.
  timer->polling = EveryFrame([self = timer.get(), isDue = std::move(isDue), action = std::move(action)] {
    if (!isDue()) return;
    self->End();
    action();
  });
  return Subscription(timer);
}

}  // namespace runtime
