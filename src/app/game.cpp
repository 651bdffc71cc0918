#include "app/game.h"

#include "engine/components.h"
#include "engine/engine.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) { engine::RegisterComponents(registry); }

void StartGame(engine::Engine& engine) { engine.Start(); }

}  // namespace app
