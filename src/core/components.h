/*
 * Declares the registration of the core components; the registry is only forward-declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace core {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace core
