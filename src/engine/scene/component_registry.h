#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// The component classes that templates may name. Each folder adds its own in `RegisterComponents`.
class ComponentRegistry {
 public:
  /// Under their simple class names. Adding a class twice is harmless; two of one name is an error.
  template <class... Classes>
  void Add() {
    (Add(ComponentType::Of<Classes>()), ...);
  }
  const ComponentType* Find(std::string_view name) const;

 private:
  void Add(const ComponentType& type);

  std::map<std::string_view, const ComponentType*> _types;
};

}  // namespace engine
