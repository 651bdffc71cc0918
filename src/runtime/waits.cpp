/*
 * Builds the waits a task can `co_await` from two awaiters. The timed and conditional waits go
 * through `WaitFor`, which hands a callback to the frame clock and suspends until that callback or
 * a cancellation wakes the task. `WhenAll` instead starts its tasks itself on the caller's
 * routine, with a shared counter to tell when the caller may go on.
 */
#include "runtime/waits.h"

#include "runtime/routine.h"

namespace runtime {
namespace {

using Begin = std::function<Subscription(FrameClock&, std::function<void()>)>;

class CallbackAwaiter {
 public:
  CallbackAwaiter(const Begin& begin, const CancellationToken& token) : _begin(begin), _token(token) {}

  bool await_ready() const { return _token.IsCancellationRequested(); }
  bool await_suspend(Task<>::Handle waiting) {
    // Held weakly, so that a `resume` kept beyond the wait does nothing.
    const auto resume = [weak = std::weak_ptr(_self)] {
      if (const auto self = weak.lock()) (*self)->Wake();
    };
    // `resume` may run inside `_begin`, before `_waiting` is set. `Wake` then only clears `_self`,
    // and returning false below lets the task go on without suspending.
    _arrangement = _begin(waiting.promise().routine->Clock(), resume);
    _cancellation = _token.OnCancelled(resume);
    if (!_self) return false;
    _waiting = waiting;
    return true;
  }
  void await_resume() const { _token.ThrowIfCancellationRequested(); }

 private:
  void Wake() {
    // Clearing `_self` makes the wake-up one-shot: the callback and the cancellation share
    // `resume`, and the later of the two does nothing.
    if (!std::exchange(_self, nullptr)) return;
    if (_waiting) _waiting.promise().routine->Resume(_waiting);
  }

  const Begin& _begin;
  const CancellationToken& _token;
  Subscription _arrangement;
  Subscription _cancellation;
  Task<>::Handle _waiting;
  std::shared_ptr<CallbackAwaiter*> _self = std::make_shared<CallbackAwaiter*>(this);
};

struct JoinAwaiter {
  bool await_ready() const { return tasks.empty(); }
  bool await_suspend(Task<>::Handle waiting) {
    Routine* routine = waiting.promise().routine;
    // The extra one stands for this loop. With two tasks `left` starts at 3; if both end while
    // being started, it is 1 after the loop and the decrement gives 0, so the caller does not
    // suspend.
    left = tasks.size() + 1;
    for (const Task<>& task : tasks) {
      if (!routine->IsLive()) break;
      const auto handle = detail::TaskAccess::HandleOf(task);
      handle.promise().routine = routine;
      handle.promise().continuation = waiting;
      handle.promise().siblingsLeft = &left;
      handle.resume();
    }
    return --left > 0;
  }
  void await_resume() const {
    // Goes by the order of the list, not of time: the earliest failed task in it throws.
    for (Task<>& task : tasks) task.await_resume();
  }

  std::vector<Task<>>& tasks;
  size_t left = 0;
};

}  // namespace

Task<> WaitFor(Begin begin, CancellationToken token) { co_await CallbackAwaiter(begin, token); }

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<> DelayFrames(int frames, CancellationToken token) {
  return WaitFor(
      [frames](FrameClock& clock, auto resume) { return clock.AfterFrames(frames, std::move(resume)); },
      std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) {
  return WaitFor(
      [seconds](FrameClock& clock, auto resume) { return clock.After(seconds, std::move(resume)); },
      std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  std::exception_ptr error;
  const auto isOver = [&] {
    try {
      return condition();
    } catch (...) {
      // A throwing condition ends the wait, so that the error reaches the waiting task and not the
      // clock.
      error = std::current_exception();
      return true;
    }
  };
  co_await WaitFor(
      [&](FrameClock& clock, std::function<void()> resume) {
        return clock.EveryFrame([&isOver, resume = std::move(resume)] {
          if (isOver()) resume();
        });
      },
      std::move(token));
  if (error) std::rethrow_exception(error);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) { co_await JoinAwaiter{tasks}; }

}  // namespace runtime
