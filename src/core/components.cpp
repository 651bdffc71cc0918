#include "core/components.h"

#include "core/common/safe_area.h"
#include "core/notifications/push_notifications.h"
#include "core/scenes/loader_overlay.h"
#include "engine/scene/component_registry.h"

namespace core {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<LoaderView, PushNotifications, SafeArea>();
}

}  // namespace core
