/*
 * Declares the lobby's registration call, with the registry only forward-declared to keep
 * includers light.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::lobby {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::lobby
