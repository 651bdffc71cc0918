/*
 * Claims the data folder for one running copy through a lock on a file inside it, and works out
 * where that folder is by default.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  // Creating files in a folder takes both write and search permission. `O_CLOEXEC` keeps the
  // descriptor out of started programs, which could otherwise hold the lock after the game ends.
  if (!error && access(_path.c_str(), W_OK | X_OK) == 0)
    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_lock < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be written ({}).", _path.string(), error.message()));
  }
  // Any other failure is a file system without locks, where the game should still run.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A throwing constructor gets no destructor call, so the descriptor is closed here.
    close(_lock);
    throw std::runtime_error(
        fmt::format("Another copy of the game is already running on the data folder {}.", _path.string()));
  }
}

// Closing drops the lock; the file itself stays.
DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::DefaultPath() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all count as missing.
    return value && *value == '/' ? fs::path(value) : fs::path();
  };
  fs::path base = folderIn("XDG_DATA_HOME");
  if (base.empty() && !folderIn("HOME").empty()) base = folderIn("HOME") / ".local/share";
  if (base.empty()) throw std::runtime_error("There is no home folder; name a data folder with --data-dir.");
  return base / "trinket-trail";
}

}  // namespace platform
