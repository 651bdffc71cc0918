#include "core/timers/tick_groups.h"

#include <algorithm>

#include "core/timers/timers_provider.h"
#include "runtime/frame_clock.h"
#include "runtime/log.h"

namespace core {

bool TimerTickInterval::Advance(float deltaTime) {
  _countdown -= deltaTime;
  const bool hasPassed = _countdown <= runtime::FrameClock::kTolerance;
  if (hasPassed) _countdown = _duration;
  return hasPassed;
}

std::shared_ptr<TimerEntity> TimerGroup::Existing() const {
  const auto timer = TimerReference.lock();
  return timer && !timer->IsDisposed() ? timer : nullptr;
}

bool TimerGroup::IsActive() const {
  const auto timer = Existing();
  return timer && timer->State().Value() == TimerStateEnum::Running;
}

bool TimerGroup::IsOver() const {
  const auto timer = Existing();
  return !timer || timer->State().Value() == TimerStateEnum::Finished;
}

bool TimerTickGroup::IsRunning(size_t index) {
  if (_timers[index].IsOver()) _registry.AddForRemove(_key, _timers[index].Model);
  return _timers[index].IsActive();
}

void TimerTickGroup::Decrement(size_t index) {
  const std::shared_ptr<TimerEntity> timer = _timers[index].Existing();
  const double remaining = timer->RemainingSeconds().Value();
  // One owner's failing callback must not cost the other timers their tick.
  runtime::LogFailures([&] {
    if (remaining <= 0)
      timer->Finished();
    else
      timer->SetRemainingTime(std::max(0.0, remaining - _key.TickInterval));
  });
}

void TimerTickSoloGroup::AddTimerGroup(TimerGroup timer) {
  TimerTickGroup::AddTimerGroup(std::move(timer));
  _intervals.emplace_back(Key().TickInterval);
}

void TimerTickSoloGroup::RemoveAt(size_t index) {
  TimerTickGroup::RemoveAt(index);
  _intervals.erase(_intervals.begin() + static_cast<ptrdiff_t>(index));
}

void TimerTickSoloGroup::Tick(float deltaTime, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (IsRunning(i) && _intervals[i].Advance(deltaTime)) Decrement(i);
}

void TimerTickTogetherGroup::Tick(float deltaTime, size_t count) {
  if (!_interval.Advance(deltaTime)) return;
  for (size_t i = 0; i < count; ++i)
    if (IsRunning(i)) Decrement(i);
}

}  // namespace core
