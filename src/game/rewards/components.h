/*
 * Declares the call that registers the reward views as components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::rewards {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::rewards
