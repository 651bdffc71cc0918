/*
 * Declares the one call that registers the camera's scene components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::camera {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::camera
