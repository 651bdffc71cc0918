/*
 * Declares the one call that registers the episode's component types.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace game::episode {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace game::episode
