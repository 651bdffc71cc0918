#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// A fresh folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "trinket-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

  /// Creates the folders on the way, and gives the file's full path.
  std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
    return _path / file;
  }

  std::string Read(const std::filesystem::path& file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(_path / file, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path _path;
};

}  // namespace support
