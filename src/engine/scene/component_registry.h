#pragma once

#include <map>
#include <string_view>
#include <vector>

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
  /// The names of the classes derived from `Base`, in alphabetical order.
  template <class Base>
  std::vector<std::string_view> GetDerivedTypes() const {
    std::vector<std::string_view> names;
    for (const auto& [name, type] : _types)
      if (type->id != runtime::TypeId::Of<Base>() && dynamic_cast<Base*>(type->make().get()))
        names.push_back(name);
    return names;
  }

 private:
  void Add(const ComponentType& type);

  std::map<std::string_view, const ComponentType*> _types;
};

}  // namespace engine
