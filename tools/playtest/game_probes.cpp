/*
 * Reads the game's state, windows, touch lock and tutorial overlay from the project's container,
 * and finds the game's own ID for a component. The error count and the sounds are left for
 * `Driver::State` to fill in.
 */
#include "playtest/game_probes.h"

#include "core/states/game_state_machine.h"
#include "engine/engine.h"
#include "game/episode/items/tappable_view.h"
#include "game/lobby/pin_views.h"
#include "game/tutorials/overlay/overlay.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

namespace playtest {

void ProbeGame(engine::Engine& engine, GameState& state) {
  runtime::Container& project = engine.Project();
  const auto* machine = project.TryResolve<core::IGameStateMachine>();
  // A driver may also run a bare scene, without the game.
  if (!machine) return;

  // Without a current state the name stays empty.
  if (const auto type = machine->CurrentStateType()) state.state = type->Name();
  for (const windows::BaseWindow* window : project.Resolve<windows::IWindowsService>().OpenWindows())
    state.windows.emplace_back(window->ClassName());
  state.touchLocked = project.Resolve<windows::ITouchLocker>().IsLocked();
  state.tutorial = project.Resolve<game::tutorials::ITutorialViewRootController>().IsActive();
}

// The casts also match derived classes, and a component that is neither kind gets an empty ID.
std::string IdOf(engine::Component& component) {
  if (const auto* tappable = dynamic_cast<game::episode::TappableView*>(&component)) return tappable->ID();
  if (const auto* pin = dynamic_cast<game::lobby::EpisodePinView*>(&component)) return pin->Season();
  return {};
}

}  // namespace playtest
