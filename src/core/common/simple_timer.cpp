/*
 * Counts down in seconds on a task scope. Start sets up a run with a one-second beat; both the
 * beat and Resume lead to Report, which hands out the time left and ends the run at zero.
 */
#include "core/common/simple_timer.h"

#include <utility>

namespace core {

struct SimpleTimer::Run {
  int timeLeft;
  CountdownTick tick;
  std::function<void()> onComplete;
  runtime::WeakSubscription seconds;
  bool hasBegun = false;
};

void SimpleTimer::Start(int timerValue, CountdownTick tickWithTimeLeft, std::function<void()> onComplete) {
  _scope.Clear();
  _run = std::make_shared<Run>(timerValue, std::move(tickWithTimeLeft), std::move(onComplete));
  _run->seconds = _scope.Every(0, 1, [this] {
    _run->hasBegun = true;
    if (!_isPaused) Report();
  });
}

void SimpleTimer::Pause() { _isPaused = true; }

void SimpleTimer::Resume() {
  _isPaused = false;
  // Before the first beat or after the last report, Resume only lifts the pause.
  if (_run && _run->hasBegun && _run->seconds.IsLive()) Report();
}

void SimpleTimer::Report() {
  // The callbacks may replace the run or destroy this timer.
  const std::shared_ptr<Run> run = _run;
  // The count drops before the callback runs, so a start at 3 reports 3, 2, 1 and then 0 below.
  if (run->timeLeft > 0) return run->tick(run->timeLeft--);
  // Ended before the callbacks, so that a Resume inside one of them cannot report 0 again.
  run->seconds.Dispose();
  run->tick(0);
  if (run->onComplete) run->onComplete();
}

runtime::Subscription SimpleCountdown::Timer(runtime::FrameClock& clock, int timerValue,
                                             CountdownTick tickWithTimeLeft,
                                             std::function<void()> onComplete) {
  struct Countdown final : runtime::Connection {
    explicit Countdown(runtime::FrameClock& clock) : scope(clock) {}
    void OnEnd() override { scope.Dispose(); }

    runtime::TaskScope scope;
    SimpleTimer timer{scope};
  };
  const auto countdown = std::make_shared<Countdown>(clock);
  countdown->timer.Start(timerValue, std::move(tickWithTimeLeft), std::move(onComplete));
  return runtime::Subscription(countdown);
}

}  // namespace core
