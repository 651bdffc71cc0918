#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/preferences.h"

namespace platform {

/// Preferences in the SQLite database `file`, which is created when absent. A damaged one is moved to
/// "<file>.damaged-<n>" with a warning, and an empty store takes its place. Throws when the file cannot be
/// opened for any other reason.
///
/// A write that has returned survives the death of the process. A power cut may undo the latest writes,
/// each as a whole.
std::unique_ptr<engine::IPreferences> OpenPreferences(const std::filesystem::path& file);

}  // namespace platform
