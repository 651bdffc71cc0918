/*
 * Declares the one call that registers the engine's own components.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine
