/*
 * Registers the camera's scene components, among them the settings window and the button that
 * opens it, with the engine's registry in one call.
 */
#include "game/camera/components.h"

#include "engine/scene/component_registry.h"
#include "game/camera/hud_facade.h"
#include "game/camera/settings/slider_text_updater.h"
#include "game/camera/settings/window_settings.h"
#include "game/camera/touch_provider_view.h"

namespace game::camera {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<ButtonSettings, HudFacade, SliderTextUpdater, TouchProviderView, WindowSettings>();
}

}  // namespace game::camera
