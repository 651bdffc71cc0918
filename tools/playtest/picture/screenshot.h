#pragma once

#include <filesystem>

#include "platform/pixel_file.h"

namespace engine {
class Engine;
}

namespace playtest {

/// What an engine on the headless ports shows now. Only here are its textures read.
platform::Pixels TakePicture(engine::Engine& engine);

/// Throws when the file cannot be written.
void WritePng(const platform::Pixels& picture, const std::filesystem::path& file);

}  // namespace playtest
