/*
 * Ties routines, clock callbacks and child scopes to one owner by adding each of their
 * subscriptions to the scope, and hands back a weak handle for ending them early.
 */
#include "runtime/task_scope.h"

#include "runtime/routine.h"

namespace runtime {

TaskScope::TaskScope(TaskScope& parent) : _clock(parent._clock) {
  // If `parent` is already disposed, the action runs at once and this scope starts out disposed.
  _placeInParent = Subscription::OnDispose([this] { Dispose(); }).AddTo(parent);
}

TaskScope::~TaskScope() {
  // Leaves the parent first, as its entry points at `this`. The second call serves scopes without
  // a parent.
  _placeInParent.Dispose();
  Dispose();
}

WeakSubscription TaskScope::Start(Task<> task) {
  const auto routine = std::make_shared<Routine>(_clock, std::move(task));
  // Owned before it begins: a disposed scope ends the routine here, which empties its root, so
  // `Begin` runs nothing.
  WeakSubscription handle = Subscription(routine).AddTo(*this);
  routine->Begin();
  return handle;
}

WeakSubscription TaskScope::After(double seconds, Action action) {
  return _clock.After(seconds, std::move(action)).AddTo(*this);
}

WeakSubscription TaskScope::AfterFrames(int frames, Action action) {
  return _clock.AfterFrames(frames, std::move(action)).AddTo(*this);
}

WeakSubscription TaskScope::Every(double firstDelay, double period, Action action) {
  return _clock.Every(firstDelay, period, std::move(action)).AddTo(*this);
}

WeakSubscription TaskScope::EveryFrame(Action action) {
  return _clock.EveryFrame(std::move(action)).AddTo(*this);
}

}  // namespace runtime
