/*
 * Delivers values to callbacks that may subscribe, unsubscribe, emit or close while they run.
 * `Emit` counts nested deliveries and skips observers that have ended; `DropEnded` erases those
 * once the count is back at zero. Entries therefore keep their places for as long as `Emit` walks
 * them.
 */
#include "runtime/observer_list.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/scope_exit.h"

namespace runtime {

class ObserverList::Observer final : public Connection {
 public:
  explicit Observer(Callback callback) : _callback(std::move(callback)) {}

  void Call(const void* value) {
    ++_calls;
    const ScopeExit leave([this] {
      --_calls;
      if (!IsLive()) OnEnd();
    });
    _callback(value);
  }

 private:
  // A callback that ends itself keeps its captures until it has returned.
  void OnEnd() override {
    if (_calls == 0) std::exchange(_callback, nullptr);
  }

  Callback _callback;
  int _calls = 0;
};

Subscription ObserverList::Add(Callback callback, const void* first) {
  if (_closed) return {};
  // Sweeps when the next push would reallocate, which may free room instead.
  if (_observers.size() == _observers.capacity()) DropEnded();
  const auto observer = std::make_shared<Observer>(std::move(callback));
  _observers.push_back(observer);
  Subscription subscription(observer);
  if (first) observer->Call(first);
  return subscription;
}

void ObserverList::Emit(const void* value, OnError onError) {
  ++_deliveries;
  const ScopeExit leave([this] {
    --_deliveries;
    DropEnded();
  });
  // Goes by index up to the starting count: an `Add` from a callback may reallocate the vector,
  // and its observer must miss this value.
  for (size_t i = 0, count = _observers.size(); i < count; ++i) {
    Observer& observer = *_observers[i];
    if (!observer.IsLive()) continue;
    if (onError == OnError::Log)
      LogFailures([&] { observer.Call(value); });
    else
      observer.Call(value);
  }
}

void ObserverList::Close() {
  _closed = true;
  // Walks a copy, because ending an observer can destroy captures that reach back into this list.
  for (const auto& observer : std::vector(_observers)) observer->End();
  DropEnded();
}

bool ObserverList::HasObservers() const {
  return std::ranges::any_of(_observers, [](const auto& observer) { return observer->IsLive(); });
}

void ObserverList::DropEnded() {
  if (_deliveries == 0) std::erase_if(_observers, [](const auto& observer) { return !observer->IsLive(); });
}

}  // namespace runtime
