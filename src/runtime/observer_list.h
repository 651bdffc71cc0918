#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/subscription.h"

namespace runtime {

/// The untyped heart of every stream. Observers hear a value in the order they subscribed; one added
/// during a delivery misses that value, and one ended during it is not called any more.
/// The caller keeps the list alive during `Emit`.
class ObserverList {
 public:
  using Callback = std::function<void(const void* value)>;
  enum class OnError { Propagate, Log };

  /// With `first`, the new observer hears that value at once.
  Subscription Add(Callback callback, const void* first = nullptr);
  void Emit(const void* value, OnError onError = OnError::Propagate);
  /// Ends all observers, present and future.
  void Close();
  bool HasObservers() const;

 private:
  class Observer;

  void DropEnded();

  std::vector<std::shared_ptr<Observer>> _observers;
  int _deliveries = 0;
  bool _closed = false;
};

}  // namespace runtime
