/*
 * Offers the registration behind a forward declaration, so that callers need not include the
 * component types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::tutorials {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::tutorials
