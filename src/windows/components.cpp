/*
 * Makes the component classes of `windows` known to the engine's registry in one call.
 */
#include "windows/components.h"

#include "engine/scene/component_registry.h"
#include "windows/controls/feedback.h"
#include "windows/controls/text_views.h"
#include "windows/darken.h"
#include "windows/ui_root.h"
#include "windows/waiting_screen.h"

namespace windows {

// `ActionButton` is not listed: it is abstract, so only classes derived from it can be created.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<UIRoot, Darken, WaitingScreen, TextButtonView, TextView, ButtonInteractableBehaviorFade,
               FeedbackButton, AppVersionTextView>();
}

}  // namespace windows
