#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Reuses scene objects by their component `T`: renting activates one, returning deactivates and keeps
/// it, and a new one is made only when none is free. The scene owns them throughout.
template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(std::function<T&()> create) : _create(std::move(create)) {}

  T& Rent() {
    std::erase(_free, nullptr);
    T& item = _free.empty() ? _create() : *_free.back();
    if (!_free.empty()) _free.pop_back();
    item.GetNode().SetActive(true);
    return item;
  }

  void Return(T& item) {
    item.GetNode().SetActive(false);
    if (std::ranges::find(_free, &item, &runtime::Ref<T>::Get) == _free.end()) _free.emplace_back(item);
  }

  /// Destroys the free ones.
  void Clear() {
    for (const auto& item : std::exchange(_free, {}))
      if (item) item->GetNode().Destroy();
  }

 private:
  std::function<T&()> _create;
  std::vector<runtime::Ref<T>> _free;
};

}  // namespace engine
