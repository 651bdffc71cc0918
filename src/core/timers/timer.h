#pragma once

#include <memory>

#include "runtime/reactive_property.h"
#include "runtime/subscription.h"

namespace core {

enum class TimerStateEnum { None, Started, Running, Paused, Finished, Syncing };

/// A countdown as its owner sees it. The owner's pointer is the only strong one: a timer that is let go
/// of, or disposed, is dropped without finishing. An operation from the wrong state does nothing.
class ITimer {
 public:
  virtual ~ITimer() = default;

  virtual const runtime::ReactiveProperty<TimerStateEnum>& State() const = 0;
  virtual const runtime::ReactiveProperty<double>& RemainingSeconds() const = 0;

  virtual ITimer& Start() = 0;
  virtual ITimer& Pause() = 0;
  virtual ITimer& Unpause() = 0;
  virtual void Dispose() = 0;
};

class TimerEntity final : public ITimer {
 public:
  explicit TimerEntity(double secondsDuration) : _remainingSeconds(secondsDuration) {}

  const runtime::ReactiveProperty<TimerStateEnum>& State() const override { return _state; }
  const runtime::ReactiveProperty<double>& RemainingSeconds() const override { return _remainingSeconds; }

  ITimer& Start() override;
  ITimer& Pause() override { return Move(TimerStateEnum::Running, TimerStateEnum::Paused); }
  ITimer& Unpause() override { return Move(TimerStateEnum::Paused, TimerStateEnum::Running); }
  void Dispose() override;

  bool IsDisposed() const { return _callbacks.IsDisposed(); }
  void Finished() { Move(_state.Value(), TimerStateEnum::Finished); }
  void SetRemainingTime(double seconds);
  void CacheLastState() { _lastState = _state.Value(); }
  /// While it is syncing a timer stands still; afterwards it is back in its last state.
  void SetSyncing(bool isSyncing);

  /// Holds the subscriptions that last as long as the timer.
  runtime::CompositeDisposable& Callbacks() { return _callbacks; }

 private:
  ITimer& Move(TimerStateEnum from, TimerStateEnum to);

  runtime::ReactiveProperty<double> _remainingSeconds;
  runtime::ReactiveProperty<TimerStateEnum> _state{TimerStateEnum::None};
  TimerStateEnum _lastState = TimerStateEnum::None;
  runtime::CompositeDisposable _callbacks;
};

class ITimerFactory {
 public:
  virtual ~ITimerFactory() = default;
  virtual std::shared_ptr<TimerEntity> Create(double secondsDuration) = 0;
};

class TimerFactory final : public ITimerFactory {
 public:
  std::shared_ptr<TimerEntity> Create(double secondsDuration) override {
    return std::make_shared<TimerEntity>(secondsDuration);
  }
};

}  // namespace core
