#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/container.h"

namespace runtime {

/// Makes many `T` through the container it is bound in: `Args` first, the other arguments resolved.
template <class T, class... Args>
class Factory {
 public:
  explicit Factory(Container& container) : _container(container) {}
  std::unique_ptr<T> Create(Args... args) { return _container.Create<T>(std::forward<Args>(args)...); }

 private:
  Container& _container;
};

/// Lends out reusable `T`, made through the container and owned by the pool for its whole life.
/// `T` has `OnSpawned(args...)` and `OnDespawned()`.
template <class T>
class MemoryPool {
 public:
  explicit MemoryPool(Container& container) : _container(container) {}

  template <class... Args>
  T& Spawn(Args&&... args) {
    if (_idle.empty()) {
      std::unique_ptr<T> made = _container.Create<T>();
      _idle.push_back(_all.emplace_back(std::move(made)).get());
    }
    T& item = *_idle.back();
    _idle.pop_back();
    item.OnSpawned(std::forward<Args>(args)...);
    return item;
  }

  /// Giving an item back twice does nothing.
  void Despawn(T& item) {
    if (std::ranges::find(_idle, &item) != _idle.end()) return;
    item.OnDespawned();
    _idle.push_back(&item);
  }

 private:
  Container& _container;
  std::vector<std::unique_ptr<T>> _all;
  std::vector<T*> _idle;
};

}  // namespace runtime
