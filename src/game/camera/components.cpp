#include "game/camera/components.h"

#include "engine/scene/component_registry.h"
#include "game/camera/hud_facade.h"
#include "game/camera/touch_provider_view.h"

namespace game::camera {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<HudFacade, TouchProviderView>(); }

}  // namespace game::camera
