#include "core/timers/timer.h"

namespace core {

using enum TimerStateEnum;

ITimer& TimerEntity::Start() {
  if (_state.Value() != None) return *this;
  Move(None, Started);
  return Move(Started, Running);
}

void TimerEntity::Dispose() {
  _callbacks.Dispose();
  _state.Dispose();
  _remainingSeconds.Dispose();
}

void TimerEntity::SetRemainingTime(double seconds) {
  if (!IsDisposed()) _remainingSeconds.Set(seconds);
}

void TimerEntity::SetSyncing(bool isSyncing) {
  if (!IsDisposed() && _lastState != TimerStateEnum::Finished) _state.Set(isSyncing ? Syncing : _lastState);
}

ITimer& TimerEntity::Move(TimerStateEnum from, TimerStateEnum to) {
  if (!IsDisposed() && _state.Value() == from) {
    _lastState = to;
    _state.Set(to);
  }
  return *this;
}

}  // namespace core
