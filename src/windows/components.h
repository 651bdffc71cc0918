/*
 * Declares the one call that registers the components of `windows`.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace windows {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace windows
