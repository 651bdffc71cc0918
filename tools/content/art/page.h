#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/base/bitmap.h"
#include "content/base/step.h"

namespace content {

struct DrawnSprite {
  std::string name;
  /// In units.
  std::array<double, 2> size{};
  std::array<double, 2> pivot{0.5, 0.5};
  /// Left, top, right, bottom, in units.
  std::array<double, 4> border{};
  /// Largest first.
  std::vector<Bitmap> levels;
};

/// "atlases/<atlas>.json"
std::string AtlasFile(const std::string& atlas);

/// Packs the sprites and a white block on one page: the atlas's description and its pixel file.
Products MakePage(const std::string& atlas, std::span<const DrawnSprite> sprites);

}  // namespace content
