/*
 * Declares the call that adds the dialogue components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::dialogues {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::dialogues
