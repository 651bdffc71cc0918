#include "platform/pixel_file.h"

#include <zstd.h>

#include <bit>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kMagic = "TTPX";
constexpr int kLargestSide = 4096;
constexpr std::size_t kBytesPerPixel = 4;

struct Header {
  char magic[kMagic.size()];
  std::int32_t width;
  std::int32_t height;
};
static_assert(std::endian::native == std::endian::little);

}  // namespace

Pixels ReadPixelFile(const std::filesystem::path& file) {
  const auto fault = [&](const std::string& what) { return std::runtime_error(file.string() + ": " + what); };

  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
  if (error) throw fault(error.message());
  std::ifstream stream(file, std::ios::binary);
  Header header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::string_view(header.magic, sizeof header.magic) != kMagic)
    throw fault("not a pixel file");
  if (header.width < 1 || header.width > kLargestSide || header.height < 1 || header.height > kLargestSide)
    throw fault("impossible picture size");

  std::string frame(fileSize - sizeof header, '\0');
  if (!stream.read(frame.data(), std::ssize(frame))) throw fault("cannot be read");
  Pixels pixels{header.width, header.height,
                std::vector<std::uint8_t>(kBytesPerPixel * header.width * header.height)};
  const std::size_t size =
      ZSTD_decompress(pixels.rgba.data(), pixels.rgba.size(), frame.data(), frame.size());
  if (ZSTD_isError(size)) throw fault(std::string("damaged pixels: ") + ZSTD_getErrorName(size));
  if (size != pixels.rgba.size()) throw fault("fewer pixels than its size says");
  return pixels;
}

}  // namespace platform
