/*
 * Offers one call that adds the booster components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::boosters {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::boosters
