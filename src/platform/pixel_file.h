#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Rows from the top, four bytes a pixel in the order R, G, B, A; straight alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Some whole rows of a picture, laid out as in `Pixels`.
struct PixelBand {
  int top;
  int rows;
  std::span<const std::uint8_t> rgba;
};

/// An atlas page as the content build writes it: "TTPX", the width and the height as 32 bits
/// little-endian, then one zstd frame. A missing or damaged file throws, with its path in the message.
class PixelFile {
 public:
  explicit PixelFile(std::filesystem::path file);

  const std::filesystem::path& Path() const { return _file; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  int BytesPerRow() const { return 4 * _width; }

  /// Hands over the picture from the top, through one small buffer: fresh memory for a whole page would
  /// cost more time than decoding it. Damage may come to light only after some bands.
  void Decode(const std::function<void(const PixelBand&)>& take) const;

 private:
  [[noreturn]] void Fail(const std::string& problem) const;

  std::filesystem::path _file;
  int _width = 0;
  int _height = 0;
  std::string _frame;
};

Pixels ReadPixelFile(const std::filesystem::path& file);

}  // namespace platform
