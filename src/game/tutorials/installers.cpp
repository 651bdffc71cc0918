/*
 * Binds the tutorial services used across the project and pulls in the overlay's own installer.
 * Most are bound under an interface, so their users need not know the class behind it; the
 * schedule is bound as itself.
 */
#include "game/tutorials/installers.h"

#include "core/user_data/one_time_events.h"
#include "game/tutorials/overlay/overlay.h"
#include "game/tutorials/schedule.h"
#include "game/tutorials/tutorial_service.h"
#include "runtime/container.h"

namespace game::tutorials {

void TutorialInstaller::InstallBindings(runtime::Container& container) {
  container.Install<TutorialOverlayInstaller>();
  container.Bind<TutorialService, ITutorialService>();
  container.Bind<AllTutorialsInGame>();
  container.Bind<TutorialConfigsProvider, ITutorialConfigsProvider>();
  container.Bind<core::OneTimeEventsProvider, core::IOneTimeEventsProvider>();
}

}  // namespace game::tutorials
