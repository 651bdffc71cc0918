/*
 * Declares the call that adds the economy components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::economy {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::economy
