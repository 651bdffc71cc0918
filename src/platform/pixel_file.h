#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// Rows from the top, four bytes a pixel in the order R, G, B, A; straight alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Reads an atlas page as the content build writes it: "TTPX", the width and the height as 32 bits
/// little-endian, then one zstd frame. A missing or damaged file throws, with its path in the message.
Pixels ReadPixelFile(const std::filesystem::path& file);

}  // namespace platform
