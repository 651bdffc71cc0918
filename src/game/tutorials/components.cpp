/*
 * Adds the five component types of the tutorial overlay to the engine's registry in one call.
 */
#include "game/tutorials/components.h"

#include "engine/scene/component_registry.h"
#include "game/tutorials/overlay/view_root.h"

namespace game::tutorials {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<TutorialViewRoot, DescriptionView, TutorialHandView, TutorialMask, TutorialRewardView>();
}

}  // namespace game::tutorials
