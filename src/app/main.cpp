/*
 * Turns the command line into a running game: options become settings, the desktop and the engine
 * are built from them, and the desktop runs the game until it ends.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <stdexcept>

#include "app/game.h"
#include "engine/engine.h"
#include "platform/desktop.h"
#include "platform/launch_options.h"

namespace {

void Play(const platform::LaunchOptions& options) {
  engine::AppSettings settings = platform::ResolveSettings(options);
  settings.randomSeed = std::random_device()();
  platform::Desktop desktop(settings, options.size);

  // Declared after the desktop and so destroyed before it, while the ports still exist.
  engine::Engine engine(desktop.GetPorts(), settings);
  // The first scene is laid out for the window as it is.
  desktop.GetWindow().ReadEvents(engine);
  app::RegisterComponents(engine.Components());
  app::StartGame(engine);
  desktop.Run(engine);
  engine.Quit();
  // Checked after Quit, so a failed game is shut down too before the error is thrown.
  if (engine.Failure()) throw std::runtime_error(*engine.Failure());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Trinket Trail, a hidden-object game.", "trinket-trail");
  platform::LaunchOptions options;
  return platform::RunProgram(program, options, argc, argv, [&] { Play(options); });
}
