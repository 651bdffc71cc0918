#pragma once

#include <algorithm>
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

  /// A copy of that rectangle, transparent where it reaches outside.
  Bitmap Cut(int left, int top, int cutWidth, int cutHeight) const {
    Bitmap cut(cutWidth, cutHeight);
    for (int y = std::max(top, 0); y < std::min(top + cutHeight, height); ++y)
      for (int x = std::max(left, 0); x < std::min(left + cutWidth, width); ++x)
        cut.At(x - left, y - top) = At(x, y);
    return cut;
  }

  int width = 0;
  int height = 0;
  std::vector<Texel> texels;
};

}  // namespace content
