/*
 * Judges by its text alone, without touching the disk, whether a name stays below a folder.
 */
#include "engine/content/file_names.h"

#include <algorithm>
#include <filesystem>

namespace engine {

// Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it leads back
// inside.
bool StaysInsideFolder(std::string_view name) {
  const std::filesystem::path path(name);
  return !name.empty() && name.find('\0') == std::string_view::npos && !path.has_root_path() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace engine
