/*
 * Resamples pictures by area and builds the chain of ever smaller levels for a sprite. Shrinking
 * works out the weights for columns and rows separately, then sums premultiplied texels under each
 * target texel and divides the alpha back out. When the chain is complete, the colour of visible
 * texels is spread into the transparent ones beside them.
 */
#include "content/art/levels.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace content {
namespace {

constexpr int kSmallestLevel = 4;
constexpr std::size_t kMostLevels = 5;

/// The source texels under one target texel, along one axis.
struct Footprint {
  int first = 0;
  std::vector<float> weights;
};

// The weights for one target texel add up to 1. From 5 to 3 the ratio is 1.67, so target 1 spans
// 1.67 to 3.33 and takes texels 1, 2 and 3 with weights 0.2, 0.6 and 0.2.
std::vector<Footprint> Footprints(int from, int to) {
  const double ratio = static_cast<double>(from) / to;
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * ratio;
    // Rounding could push the last end past the source and add a texel that does not exist.
    const double end = std::min<double>(start + ratio, from);
    footprints[i].first = static_cast<int>(start);
    for (int texel = footprints[i].first; texel < end; ++texel) {
      const double covered = std::min<double>(end, texel + 1) - std::max<double>(start, texel);
      footprints[i].weights.push_back(static_cast<float>(covered / ratio));
    }
  }
  return footprints;
}

// Alpha ends up in the fourth component, and the colours are scaled by it so that transparent
// texels add nothing.
glm::vec4 Premultiplied(Texel texel) {
  return glm::vec4(texel.r, texel.g, texel.b, 1) * static_cast<float>(texel.a);
}

Texel Straight(glm::vec4 sum) {
  // Nothing visible lies under this texel, and the divisions below need an alpha above zero.
  if (sum.a <= 0) return {};
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(std::min(value, 255.f))); };
  return {byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), byte(sum.a)};
}

// The colour comes from the most opaque of the surrounding texels. Filled texels keep alpha 0 and
// so are never a source themselves: working in place spreads colour by one texel only.
void BleedColour(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a != 0) continue;
      Texel strongest;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.width - 1); ++nx)
          if (bitmap.At(nx, ny).a > strongest.a) strongest = bitmap.At(nx, ny);
      }
      bitmap.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace

Bitmap Shrink(const Bitmap& source, int width, int height) {
  const std::vector<Footprint> columns = Footprints(source.width, width);
  const std::vector<Footprint> rows = Footprints(source.height, height);
  Bitmap target(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      glm::vec4 sum(0);
      for (int sourceY = rows[y].first; const float rowWeight : rows[y].weights) {
        for (int sourceX = columns[x].first; const float columnWeight : columns[x].weights)
          sum += Premultiplied(source.At(sourceX++, sourceY)) * (rowWeight * columnWeight);
        ++sourceY;
      }
      target.At(x, y) = Straight(sum);
    }
  }
  return target;
}

std::vector<Bitmap> MakeLevels(Bitmap full) {
  std::vector<Bitmap> levels;
  levels.push_back(std::move(full));
  while (levels.size() < kMostLevels) {
    // Halves round up, so no side reaches 0. A 9 by 9 picture gives 5 by 5 and then stops, since 3
    // is below the smallest level.
    const int width = (levels.back().width + 1) / 2;
    const int height = (levels.back().height + 1) / 2;
    if (std::max(width, height) < kSmallestLevel) break;
    // An odd size straddles texels, and doing so level after level would add up to a blur.
    const bool exact = width * 2 == levels.back().width && height * 2 == levels.back().height;
    levels.push_back(Shrink(exact ? levels.back() : levels.front(), width, height));
  }
  for (Bitmap& level : levels) BleedColour(level);
  return levels;
}

}  // namespace content
