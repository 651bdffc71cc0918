/*
 * Runs loading steps as a task of the project and turns an exception from them into a failure of
 * the engine.
 */
#include "app/states/loading.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace app {
namespace {

// Takes its text and steps by value because it outlives the call that starts it.
runtime::Task<> FailOnError(engine::Engine* engine, std::string goal, runtime::Task<> steps) {
  try {
    co_await steps;
  } catch (const std::exception& error) {
    engine->Fail(fmt::format("Could not {}: {}", goal, error.what()));
  }
}

}  // namespace

void StartLoading(engine::Engine& engine, std::string goal, runtime::Task<> steps) {
  engine.Project().Tasks().Start(FailOnError(&engine, std::move(goal), std::move(steps)));
}

}  // namespace app
