#pragma once

#include <filesystem>

namespace platform {

/// The player's folder, held by this copy of the game alone for as long as the object (or the process) lives.
class DataFolder {
 public:
  /// Creates the folder. Throws a sentence for the player when it cannot be written or is held already.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  /// "trinket-trail" in $XDG_DATA_HOME, or else in ~/.local/share.
  static std::filesystem::path DefaultPath();

  std::filesystem::path PreferencesFile() const { return _path / "preferences.db"; }
  std::filesystem::path RemindersFile() const { return _path / "notifications.json"; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace platform
