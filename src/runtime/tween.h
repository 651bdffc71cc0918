#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/cancellation.h"
#include "runtime/ease.h"
#include "runtime/ref.h"
#include "runtime/task_scope.h"

namespace runtime {

enum class LoopType { Restart, Yoyo };

/// A handle to an animation that a `TaskScope` owns. It plays from the next frame on. Once it is over,
/// or when the handle is empty, every operation does nothing. A tween that loses its scope or its
/// target stops silently: neither `OnComplete` nor `OnKill` runs.
class Tween {
 public:
  using Action = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;
  /// `begin` runs once, when the delay has passed; `apply` then gets the eased progress of each step.
  Tween(TaskScope& owner, float duration, Action begin, std::function<void(float)> apply);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// Stops the tween when `target` is gone.
  Tween SetTarget(const Trackable& target) const;

  /// After each step has written its value.
  Tween OnUpdate(Action action) const;
  /// At the end of every loop.
  Tween OnStepComplete(Action action) const;
  Tween OnComplete(Action action) const;
  /// On `Kill`, and after `OnComplete`.
  Tween OnKill(Action action) const;

  bool IsActive() const;
  void Pause() const;
  void Play() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and completes. An endless tween is killed.
  void Complete() const;

  /// Ends when the tween completes or is killed; a cancelled token kills it. If it stops silently, the
  /// waiting task ends with `OperationCancelled`. `co_await tween` is the same without a token.
  Task<> Finished(CancellationToken token = {}) const;
  Task<> operator co_await() const { return Finished(); }

 protected:
  class State;
  static Task<> Await(std::weak_ptr<State> state, CancellationToken token);
  Tween Change(const std::function<void(State&)>& change) const;

  std::weak_ptr<State> _state;

  friend class Sequence;
};

/// Tweens on one timeline. Give a tween its delay and loops before adding it; from then on the
/// sequence drives it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TaskScope& owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

/// From whatever `get()` gives when the tween begins, to `end`. `T` has `+`, `-` and `* float`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(TaskScope& owner, Get get, std::type_identity_t<T> end, float duration, Set set) {
  const auto start = std::make_shared<T>(end);
  return Tween(
      owner, duration, [start, get] { *start = get(); },
      [start, end, set](float t) { set(t == 1 ? end : static_cast<T>(*start + (end - *start) * t)); });
}

template <class T, class Set>
Tween TweenFromTo(TaskScope& owner, T start, T end, float duration, Set set) {
  return TweenValue(owner, [start] { return start; }, end, duration, std::move(set));
}

}  // namespace runtime
