#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/app_settings.h"

namespace CLI {
class App;
}

namespace platform {

/// What the game and `playtest` are both started with. An empty path stands for the default.
struct LaunchOptions {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::filesystem::path settingsFile;
  std::optional<glm::ivec2> size;
  bool verbose = false;
};

/// A program's `main`: adds the common options to `program`, parses into `options`, and calls `body` unless
/// only the help or the version was asked for. A bad option, or an error that leaves `body`, is one line on
/// the standard error stream and a status other than 0.
int RunProgram(CLI::App& program, LaunchOptions& options, int argc, const char* const* argv,
               const std::function<void()>& body);

/// Finds the folders and reads the settings file. Throws a sentence for the player when the content is
/// missing or the file is bad.
engine::AppSettings ResolveSettings(const LaunchOptions& options);

}  // namespace platform
