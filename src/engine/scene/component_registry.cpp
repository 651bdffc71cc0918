/*
 * Keeps component types under their class names, for lookup by text; unknown names give null.
 */
#include "engine/scene/component_registry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(const ComponentType& type) {
  // try_emplace keeps the first entry, so repeats compare equal.
  if (_types.try_emplace(type.id.Name(), &type).first->second != &type)
    throw std::logic_error(fmt::format("Two component classes are named {}", type.id.Name()));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = _types.find(name);
  return found == _types.end() ? nullptr : found->second;
}

}  // namespace engine
