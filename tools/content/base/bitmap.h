#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

/// Straight (not premultiplied) alpha.
struct Texel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Texel&) const = default;
};

/// Rows run from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Texel fill = {})
      : width(width), height(height), texels(static_cast<std::size_t>(width) * height, fill) {}

  Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
  const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Texel> texels;
};

}  // namespace content
