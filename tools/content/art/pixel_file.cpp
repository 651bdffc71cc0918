/*
 * Converts a bitmap to and from a small header followed by compressed texels. Both directions copy
 * the header and the texels as they lie in memory, so the layouts of Header and Texel are part of
 * the format.
 */
#include "content/art/pixel_file.h"

#include <zstd.h>

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace content {
namespace {

constexpr int kCompressionLevel = 7;

struct Header {
  char magic[4] = {'T', 'T', 'P', 'X'};
  std::int32_t width = 0;
  std::int32_t height = 0;
};
// The header's integers are copied without swapping bytes, which matches the format only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little);

// zstd returns sizes and error codes through the same value, so a result must pass through here
// before it counts as a size.
std::size_t Checked(std::size_t result) {
  if (ZSTD_isError(result)) throw std::runtime_error(ZSTD_getErrorName(result));
  return result;
}

}  // namespace

std::string EncodePixelFile(const Bitmap& bitmap) {
  const Header header{.width = bitmap.width, .height = bitmap.height};
  const std::size_t rawSize = bitmap.texels.size() * sizeof(Texel);
  // Room for the worst case, as the packed size is known only afterwards; the string is cut to
  // length at the end.
  std::string bytes(sizeof header + ZSTD_compressBound(rawSize), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);

  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
  // Adds a checksum to the frame, which decompression verifies.
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  const std::size_t packed =
      Checked(ZSTD_compress2(context.get(), bytes.data() + sizeof header, bytes.size() - sizeof header,
                             bitmap.texels.data(), rawSize));
  bytes.resize(sizeof header + packed);
  return bytes;
}

Bitmap DecodePixelFile(std::string_view bytes) {
  Header header;
  // substr throws when the input is shorter than the header, so it has to come before the copy.
  const std::string_view frame = bytes.substr(sizeof header);
  std::memcpy(&header, bytes.data(), sizeof header);
  Bitmap bitmap(header.width, header.height);
  Checked(ZSTD_decompress(bitmap.texels.data(), bitmap.texels.size() * sizeof(Texel), frame.data(),
                          frame.size()));
  return bitmap;
}

}  // namespace content
