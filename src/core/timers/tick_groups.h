#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "core/timers/timer.h"
#include "core/timers/timer_model.h"

// Timers of one interval are ticked as a group. A running timer loses one interval from its remaining
// seconds whenever its counter runs out, at most once a frame; the tick that finds nothing left
// finishes it.
namespace core {

class ITimersProvider;

/// What the timers of one tick group have in common.
struct TimerKey {
  static TimerKey Of(const TimerModel& model) { return {model.TickIntervalSeconds(), model.IsSoloTick}; }

  friend bool operator==(const TimerKey& a, const TimerKey& b) {
    const bool bothNaN = std::isnan(a.TickInterval) && std::isnan(b.TickInterval);
    return a.SoloTick == b.SoloTick && (a.TickInterval == b.TickInterval || bothNaN);
  }

  float TickInterval;
  bool SoloTick;
};

class TimerTickInterval {
 public:
  explicit TimerTickInterval(float duration) : _duration(duration), _countdown(duration) {}

  float Duration() const { return _duration; }
  /// True when the interval has passed; the next then starts afresh, without the excess.
  bool Advance(float deltaTime);

 private:
  float _duration;
  float _countdown;
};

/// One registered timer.
struct TimerGroup {
  /// The timer, unless it is gone or disposed.
  std::shared_ptr<TimerEntity> Existing() const;
  bool IsExist() const { return Existing() != nullptr; }
  bool IsActive() const;
  /// Gone, disposed or finished.
  bool IsOver() const;

  std::shared_ptr<TimerModel> Model;
  std::weak_ptr<TimerEntity> TimerReference;
};

class TimerTickGroup {
 public:
  TimerTickGroup(TimerKey key, ITimersProvider& registry) : _key(key), _registry(registry) {}
  virtual ~TimerTickGroup() = default;

  const TimerKey& Key() const { return _key; }
  /// In the order of addition.
  const std::vector<TimerGroup>& Timers() const { return _timers; }
  virtual void AddTimerGroup(TimerGroup timer) { _timers.push_back(std::move(timer)); }
  virtual void RemoveAt(size_t index) { _timers.erase(_timers.begin() + static_cast<ptrdiff_t>(index)); }

  /// Visits the first `count` timers. Those that are over are queued for removal in the registry.
  virtual void Tick(float deltaTime, size_t count) = 0;

 protected:
  /// Queues the timer when it is over.
  bool IsRunning(size_t index);
  void Decrement(size_t index);

 private:
  TimerKey _key;
  ITimersProvider& _registry;
  std::vector<TimerGroup> _timers;
};

/// Each timer has its own counter, which runs only while the timer does.
class TimerTickSoloGroup final : public TimerTickGroup {
 public:
  using TimerTickGroup::TimerTickGroup;

  void AddTimerGroup(TimerGroup timer) override;
  void RemoveAt(size_t index) override;
  void Tick(float deltaTime, size_t count) override;
  /// Index for index with `Timers()`.
  const std::vector<TimerTickInterval>& TimerTickIntervals() const { return _intervals; }

 private:
  std::vector<TimerTickInterval> _intervals;
};

/// All timers share one counter, which always runs.
class TimerTickTogetherGroup final : public TimerTickGroup {
 public:
  using TimerTickGroup::TimerTickGroup;

  void Tick(float deltaTime, size_t count) override;

 private:
  TimerTickInterval _interval{Key().TickInterval};
};

}  // namespace core
