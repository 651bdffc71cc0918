#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/cancellation.h"
#include "runtime/frame_clock.h"
#include "runtime/observable.h"
#include "runtime/task.h"

// What a task can wait for. A cancelled token ends a wait at once with `OperationCancelled`.
namespace runtime {

/// Told a fraction from 0 to 1; may be empty.
using ProgressReceiver = std::function<void(float)>;

/// The wait that all others are made of. `begin` arranges for `resume` to be called, now or later,
/// and returns what keeps that arrangement; it is dropped when the wait ends or is destroyed.
Task<> WaitFor(std::function<Subscription(FrameClock& clock, std::function<void()> resume)> begin,
               CancellationToken token = {});

Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> Delay(double seconds, CancellationToken token = {});
/// Tests first in the next frame, then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// The stream's next value; for a reactive value that is its current one, at once.
template <class T>
Task<T> First(Observable<T> stream, CancellationToken token = {}) {
  std::optional<T> first;
  co_await WaitFor(
      [&](FrameClock&, std::function<void()> resume) {
        return stream.Take(1).Subscribe([&first, resume = std::move(resume)](const T& value) {
          first.emplace(value);
          resume();
        });
      },
      std::move(token));
  co_return std::move(*first);
}

/// Begins the tasks in order and ends when all have; then throws the error of the first that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Results>
Task<> WhenAll(Task<Results>... each) {
  std::vector<Task<>> tasks;
  (tasks.push_back(IgnoreResult(std::move(each))), ...);
  return WhenAll(std::move(tasks));
}

namespace detail {
template <class T>
Task<> StoreResult(Task<T> task, std::optional<T>* slot) {
  slot->emplace(co_await task);
}
}  // namespace detail

/// The results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<std::optional<T>> slots(tasks.size());
  std::vector<Task<>> storing;
  for (size_t i = 0; i < tasks.size(); ++i)
    storing.push_back(detail::StoreResult(std::move(tasks[i]), &slots[i]));
  co_await WhenAll(std::move(storing));
  std::vector<T> results;
  for (std::optional<T>& slot : slots) results.push_back(std::move(*slot));
  co_return results;
}

}  // namespace runtime
