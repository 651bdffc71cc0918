/*
 * Adds the dialogue overlay's component type to the registry that the caller passes in.
 */
#include "game/dialogues/components.h"

#include "engine/scene/component_registry.h"
#include "game/dialogues/dialogue_root_view.h"

namespace game::dialogues {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<DialogueRootView>(); }

}  // namespace game::dialogues
