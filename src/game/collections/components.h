/*
 * Declares the one call that registers the collections components with the engine.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::collections {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::collections
