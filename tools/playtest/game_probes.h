#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class Engine;
}  // namespace engine

// All that playtest knows of this game, as opposed to its engine.
namespace playtest {

/// The answer to `state`.
struct GameState {
  /// The class of the current game state.
  std::string state;
  /// The classes of the open windows, lowest first.
  std::vector<std::string> windows;
  bool touchLocked = false;
  /// The tutorials' overlay is active.
  bool tutorial = false;
  /// The errors logged so far.
  int errors = 0;
  /// The clips started since it was last asked for.
  std::vector<std::string> sounds;

  void Describe(auto& member) {
    member("state", state);
    member("windows", windows);
    member("touchLocked", touchLocked);
    member("tutorial", tutorial);
    member("errors", errors);
    member("sounds", sounds);
  }
};

/// Fills in the members that come from the game's services.
void ProbeGame(engine::Engine& engine, GameState& state);

/// The `id` that `find` gives for a component: an item's ID, a pin's season. Empty for most.
std::string IdOf(engine::Component& component);

}  // namespace playtest
