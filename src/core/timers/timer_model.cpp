#include "core/timers/timer_model.h"

#include <algorithm>
#include <cmath>

#include "runtime/log.h"

namespace core {

TimerModel::TimerModel(std::string key, DateTime time, double duration, DateTime now, TimerOptions options)
    : TimerModel(std::move(key), time, options) {
  _isDurationBased = true;
  _duration = duration;
  _cachedTime = now;
}

double TimerModel::GetDurationSeconds(DateTime currentTime) const {
  return std::nearbyint(std::max(0.0, SecondsBetween(currentTime, Time)));
}

bool TimerModel::TrySetup(DateTime currentTime, double seconds) {
  if (IsSetup()) return false;
  SetupFinishTime(currentTime, seconds);
  return true;
}

void TimerModel::SetSyncingChangeTime(DateTime currentTime, double remainingSeconds, bool isSynced) {
  if (!_isDurationBased) return;
  if (isSynced) {
    _duration -= SecondsBetween(_cachedTime, currentTime);
    runtime::LogFailures([&] { SetupFinishTime(currentTime, std::nearbyint(_duration)); });
  } else {
    _cachedTime = currentTime;
    _duration = remainingSeconds;
  }
}

}  // namespace core
