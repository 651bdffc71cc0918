/*
 * Lays out a white block and every level of every sprite on one page, then writes the page and a
 * description that says where each picture landed. Sizes are collected, packed and pasted in one
 * fixed order, and that order alone ties a corner to its picture.
 */
#include "content/art/page.h"

#include <algorithm>

#include "content/art/packer.h"
#include "content/art/pixel_file.h"

namespace content {
namespace {

/// Each picture's edge is repeated this far, so filtering never reaches its neighbour.
constexpr int kPadding = 1;
constexpr int kWhiteBlock = 4;

// Coordinates outside the picture are clamped to its nearest edge texel, so column -1 repeats
// column 0. The corner is that of the picture itself, with the padding lying outside it.
void Paste(const Bitmap& picture, glm::ivec2 corner, Bitmap& page) {
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    for (int x = -kPadding; x < picture.width + kPadding; ++x) {
      page.At(corner.x + x, corner.y + y) =
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

}  // namespace

std::string AtlasFile(const std::string& atlas) { return "atlases/" + atlas + ".json"; }

Products MakePage(const std::string& atlas, std::span<const DrawnSprite> sprites) {
  const Bitmap white(kWhiteBlock, kWhiteBlock, {255, 255, 255, 255});
  // The white block comes first, at 4 + 2 * 1 = 6 texels a side, followed by the levels sprite by
  // sprite.
  std::vector<glm::ivec2> sizes = {glm::ivec2(kWhiteBlock + 2 * kPadding)};
  for (const DrawnSprite& sprite : sprites)
    for (const Bitmap& level : sprite.levels)
      sizes.push_back(glm::ivec2(level.width, level.height) + 2 * kPadding);
  const Packing packing = Pack(sizes);

  Bitmap page(packing.size.x, packing.size.y);
  auto nextCorner = packing.corners.begin();
  // Each call uses up the next corner, so calls must follow the order of `sizes`. The rectangle
  // returned leaves the padding out.
  const auto place = [&](const Bitmap& picture) {
    const glm::ivec2 corner = *nextCorner++ + kPadding;
    Paste(picture, corner, page);
    return Json::array({corner.x, corner.y, picture.width, picture.height});
  };

  Products products;
  Json json = {{"size", {page.width, page.height}}, {"white", place(white)}, {"sprites", Json::object()}};
  for (const DrawnSprite& sprite : sprites) {
    Json& entry = json["sprites"][sprite.name];
    entry = {{"size", sprite.size}, {"pivot", sprite.pivot}};
    // Left out when all four sides are zero.
    if (sprite.border != std::array<double, 4>{}) entry["border"] = sprite.border;
    for (const Bitmap& level : sprite.levels) entry["levels"].push_back(place(level));
    products.sprites.push_back(atlas + '/' + sprite.name);
  }
  products.files[AtlasFile(atlas)] = json.dump();
  products.files["atlases/" + atlas + ".pixels"] = EncodePixelFile(page);
  return products;
}

}  // namespace content
