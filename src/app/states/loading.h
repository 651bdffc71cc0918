#pragma once

#include <string>

#include "runtime/task.h"

namespace engine {
class Engine;
}

namespace app {

/// Starts `steps`, which run behind the loading overlay, in the project's scope. After an error in them
/// nothing would take the overlay down, so the engine fails with "Could not <goal>: <error>".
void StartLoading(engine::Engine& engine, std::string goal, runtime::Task<> steps);

}  // namespace app
