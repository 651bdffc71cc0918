#include <SDL2/SDL.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/game.h"
#include "base/measures.h"
#include "core/states/game_state_machine.h"
#include "runs/machine.h"
#include "runs/runs.h"

namespace bench {
namespace {

using namespace engine;

/// Starts as the game's `main` does, and returns when the lobby's first frame has been presented.
void PlayUpToLobby(platform::Desktop& desktop, Engine& engine) {
  desktop.GetWindow().ReadEvents(engine);
  app::RegisterComponents(engine.Components());
  app::StartGame(engine);
  const auto& states = engine.Project().Resolve<core::IGameStateMachine>();
  while (!states.CurrentStateType() || states.CurrentStateType()->Name() != "LobbySceneState") {
    desktop.RunFrame(engine);
    if (engine.Failure()) throw std::runtime_error(*engine.Failure());
  }
}

/// SDL numbers its windows from 1, and has closed those with which it tried out the graphics.
SDL_Window* OnlyWindow() {
  for (Uint32 id = 1;; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
}

}  // namespace

void RunLaunch(const std::filesystem::path& recording) {
  Machine machine;
  Engine engine(machine.GetPorts(), machine.Settings());
  PlayUpToLobby(machine.GetDesktop(), engine);
  Report("first_frame_at", NowMs());
  std::ofstream file(recording, std::ios::binary);
  machine.Record(engine.Draw(), file);
}

void RunMinimised() {
  using namespace std::chrono_literals;
  Machine machine;
  Engine engine(machine.GetPorts(), machine.Settings());
  PlayUpToLobby(machine.GetDesktop(), engine);
  // Minimising needs a window manager. The game treats a hidden window the same.
  SDL_HideWindow(OnlyWindow());
  const std::jthread observer([] {
    std::this_thread::sleep_for(1s);
    const double start = NowMs();
    const std::clock_t usedBefore = std::clock();
    std::this_thread::sleep_for(4s);
    const double usedMs = 1000.0 * static_cast<double>(std::clock() - usedBefore) / CLOCKS_PER_SEC;
    Report("core_percent", 100 * usedMs / (NowMs() - start));
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  machine.GetDesktop().Run(engine);
}

}  // namespace bench
