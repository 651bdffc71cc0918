/*
 * Adds the component classes of this module to the engine's registry in a single call, so a new
 * class belongs in the same list.
 */
#include "core/components.h"

#include "core/common/align_horizontal_group.h"
#include "core/common/safe_area.h"
#include "core/notifications/push_notifications.h"
#include "core/scenes/loader_overlay.h"
#include "core/settings/local_toggle_setting_view.h"
#include "engine/scene/component_registry.h"

namespace core {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<AlignHorizontalGroup, LoaderView, LocalToggleSettingView, PushNotifications, SafeArea>();
}

}  // namespace core
