#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

// What a program needs to run the game on an engine of its own: these two, in this order.
namespace app {

/// Every component class that the content may name.
void RegisterComponents(engine::ComponentRegistry& registry);

/// Installs the project's services and starts the engine on the scene "Initial".
void StartGame(engine::Engine& engine);

}  // namespace app
