/*
 * Builds new streams out of existing ones. The lambda given to `Create` makes its state afresh on
 * each call, in a `shared_ptr` that the source handlers and timers hold together. What it returns
 * joins the source subscription with whatever else must end, so disposing that one subscription
 * stops everything. The operators that take a clock keep a reference to it, so the clock must
 * outlive the stream.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "runtime/frame_clock.h"
#include "runtime/observable.h"

namespace runtime {

// Passes on the values of both as they come. `first` is subscribed first, so a value it replays on
// subscribing is heard before one from `second`.
template <class T>
Observable<T> Merge(Observable<T> first, Observable<T> second) {
  return Observable<T>::Create([first, second](typename Observable<T>::Handler next) {
    const auto shared = std::make_shared<decltype(next)>(std::move(next));
    const auto forward = [shared](const T& value) { (*shared)(value); };
    Subscription one = first.Subscribe(forward);
    return Subscription::Both(std::move(one), second.Subscribe(forward));
  });
}

/// The latest value of each, whenever either emits once both have.
template <class A, class B>
Observable<std::pair<A, B>> CombineLatest(Observable<A> first, Observable<B> second) {
  using Result = Observable<std::pair<A, B>>;
  struct Latest {
    void Report() const {
      // Silent until both sides have a value: 1 from `first` reports nothing, then 5 from `second`
      // reports (1, 5), then 2 from `first` reports (2, 5).
      if (a && b) next({*a, *b});
    }
    typename Result::Handler next;
    std::optional<A> a;
    std::optional<B> b;
  };
  return Result::Create([first, second](typename Result::Handler next) {
    const auto latest = std::make_shared<Latest>(std::move(next));
    Subscription one = first.Subscribe([latest](const A& value) {
      latest->a = value;
      latest->Report();
    });
    return Subscription::Both(std::move(one), second.Subscribe([latest](const B& value) {
      latest->b = value;
      latest->Report();
    }));
  });
}

/// Every value, `frames` frames later.
template <class T>
Observable<T> DelayFrame(Observable<T> source, FrameClock& clock, int frames = 1) {
  return Observable<T>::Create([source, &clock, frames](typename Observable<T>::Handler next) {
    // Owns a timer for each value still on its way, so disposal drops the values not yet
    // delivered.
    const auto pending = std::make_shared<CompositeDisposable>();
    const auto shared = std::make_shared<decltype(next)>(std::move(next));
    Subscription values = source.Subscribe([pending, shared, &clock, frames](const T& value) {
      clock.AfterFrames(frames, [shared, value] { (*shared)(value); }).AddTo(*pending);
    });
    return Subscription::Both(std::move(values), Subscription::OnDispose([pending] { pending->Dispose(); }));
  });
}

/// The values gathered so far, once `frames` frames have passed without a new one.
template <class T>
Observable<std::vector<T>> BufferUntilQuiet(Observable<T> source, FrameClock& clock, int frames = 1) {
  using Result = Observable<std::vector<T>>;
  struct Batch {
    typename Result::Handler next;
    std::vector<T> values;
    Subscription timer;
  };
  return Result::Create([source, &clock, frames](typename Result::Handler next) {
    const auto batch = std::make_shared<Batch>(std::move(next));
    Subscription values = source.Subscribe([batch, &clock, frames](const T& value) {
      batch->values.push_back(value);
      // Assigning over `timer` ends the previous countdown, so every value restarts the wait.
      // `values` is emptied before `next` runs, so a value that `next` causes begins a new batch.
      batch->timer = clock.AfterFrames(frames, [batch] { batch->next(std::exchange(batch->values, {})); });
    });
    return Subscription::Both(std::move(values),
                              Subscription::OnDispose([batch] { batch->timer.Dispose(); }));
  });
}

/// The last value, once `frames` frames have passed without a new one.
template <class T>
Observable<T> ThrottleFrame(Observable<T> source, FrameClock& clock, int frames = 1) {
  return BufferUntilQuiet(std::move(source), clock, frames).Select([](const std::vector<T>& values) -> T {
    // There is a last value, because a timer is set only after a push.
    return values.back();
  });
}

}  // namespace runtime
