#pragma once

#include <string>
#include <string_view>

#include "content/base/bitmap.h"

namespace content {

/// "TTPX", the width and the height as 32 bits little-endian, then one zstd frame of RGBA rows.
std::string EncodePixelFile(const Bitmap& bitmap);

/// Reads back what this tool wrote. The game's reader, which trusts nothing, is in src/platform.
Bitmap DecodePixelFile(std::string_view bytes);

}  // namespace content
