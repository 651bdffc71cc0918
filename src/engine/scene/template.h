#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// A dormant node tree: it can be searched for components and instantiated, and runs no hooks.
struct Template : Asset {
  const Node& Root() const { return *root; }
  std::unique_ptr<Node> root;
};

using TemplatePtr = std::shared_ptr<const Template>;

/// A data object: the settings of a component that is never instantiated.
struct ConfigAsset : Asset {
  /// Null when it is of another class.
  template <class T>
  const T* As() const {
    return holder->GetComponent<T>();
  }
  std::unique_ptr<Node> holder;
};

}  // namespace engine
