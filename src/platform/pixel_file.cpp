/*
 * Reads a compressed picture in two stages. The constructor checks the header and keeps the
 * compressed frame in memory; `Decode` then unpacks it band by band into a callback and can be
 * repeated, since each call has its own zstd context. `ReadPixelFile` joins the bands into one
 * buffer.
 */
#include "platform/pixel_file.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kMagic = "TTPX";
constexpr int kLargestSide = 4096;
constexpr int kRowsPerBand = 32;

struct Header {
  char magic[kMagic.size()];
  std::int32_t width;
  std::int32_t height;
};
// The header's bytes are read straight into the struct, so the machine must share the file's byte
// order.
static_assert(std::endian::native == std::endian::little);

}  // namespace

PixelFile::PixelFile(std::filesystem::path file) : _file(std::move(file)) {
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(_file, error);
  if (error) Fail(error.message());
  std::ifstream stream(_file, std::ios::binary);
  Header header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::string_view(header.magic, sizeof header.magic) != kMagic)
    Fail("not a pixel file");
  if (header.width < 1 || header.width > kLargestSide || header.height < 1 || header.height > kLargestSide)
    Fail("impossible picture size");
  _width = header.width;
  _height = header.height;

  // Cannot wrap below zero: a file shorter than the header has already failed above.
  _frame.resize(fileSize - sizeof header);
  if (!stream.read(_frame.data(), std::ssize(_frame))) Fail("cannot be read");
  // Finds the frame's end without decoding it. A truncated frame gives an error code, and trailing
  // bytes give a smaller size, so neither equals the whole.
  if (ZSTD_findFrameCompressedSize(_frame.data(), _frame.size()) != _frame.size()) Fail("damaged pixels");
}

void PixelFile::Decode(const std::function<void(const PixelBand&)>& take) const {
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  ZSTD_inBuffer input{_frame.data(), _frame.size(), 0};
  std::vector<std::uint8_t> band;
  bool frameEnded = false;
  // A height of 70 gives bands of 32, 32 and 6 rows. `input` and the context carry the position
  // from one band to the next.
  for (int top = 0; top < _height; top += kRowsPerBand) {
    const int rows = std::min(kRowsPerBand, _height - top);
    band.resize(static_cast<std::size_t>(rows) * BytesPerRow());
    ZSTD_outBuffer output{band.data(), band.size(), 0};
    const std::size_t left = ZSTD_decompressStream(context.get(), &output, &input);
    if (ZSTD_isError(left)) Fail(std::string("damaged pixels: ") + ZSTD_getErrorName(left));
    frameEnded = left == 0;
    // All the input is at hand, so a band stays short only when the frame has run out.
    if (output.pos < output.size) Fail("fewer pixels than its size says");
    // The span points into `band`, which the next round overwrites, so `take` must use or copy the
    // rows before it returns.
    take({top, rows, band});
  }
  if (!frameEnded) Fail("more pixels than its size says");
}

void PixelFile::Fail(const std::string& problem) const {
  throw std::runtime_error(_file.string() + ": " + problem);
}

Pixels ReadPixelFile(const std::filesystem::path& file) {
  const PixelFile page(file);
  Pixels pixels{page.Width(), page.Height()};
  pixels.rgba.reserve(static_cast<std::size_t>(page.Height()) * page.BytesPerRow());
  page.Decode([&](const PixelBand& band) {
    pixels.rgba.insert(pixels.rgba.end(), band.rgba.begin(), band.rgba.end());
  });
  return pixels;
}

}  // namespace platform
