/*
 * Makes a uniquely named folder in the system's temporary directory, and deletes it when the
 * object ends.
 */
#include "platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "trinket-trail-XXXXXX";
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "Cannot create a temporary folder");
  // By now mkdtemp has replaced the X's in the pattern with the folder's real ending.
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
