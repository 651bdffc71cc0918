#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/temporary_folder.h"

namespace support {

/// A temporary folder whose files a test writes and reads.
class TempFolder : public platform::TemporaryFolder {
 public:
  /// Creates the folders on the way, and gives the file's full path.
  std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file, std::ios::binary) << bytes;
    return Path() / file;
  }

  std::string Read(const std::filesystem::path& file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(Path() / file, std::ios::binary).rdbuf();
    return bytes.str();
  }
};

}  // namespace support
