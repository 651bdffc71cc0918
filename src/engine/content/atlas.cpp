/*
 * Turns the JSON description of an atlas into sprites that all share one page texture. Rectangles
 * given in texels become texture coordinates through division by the page's size. The small
 * readers check counts and ranges as they go, and a failure leaves the constructor as an
 * exception, so no half-read atlas comes into being.
 */
#include "engine/content/atlas.h"

#include <vector>

namespace engine {
namespace {

using runtime::JsonReader;

// Checks the count once, so that callers can index the result freely.
std::vector<float> Numbers(const JsonReader& json, size_t count) {
  auto numbers = json.As<std::vector<float>>();
  if (numbers.size() != count) json.Fail("expected " + std::to_string(count) + " numbers");
  return numbers;
}

Vec2 ReadPoint(const JsonReader& json) {
  const std::vector<float> numbers = Numbers(json, 2);
  return {numbers[0], numbers[1]};
}

Vec2 ReadSize(const JsonReader& json) {
  const Vec2 size = ReadPoint(json);
  if (size.x <= 0 || size.y <= 0) json.Fail("expected a size above zero");
  return size;
}

// The rectangle is left, top, width and height in texels. On a 256 by 128 page, [64, 32, 128, 64]
// for a sprite of size 2 by 1 runs from (0.25, 0.25) to (0.75, 0.75) and has 128 / 2 = 64 texels
// per unit.
Sprite::Level ReadLevel(const JsonReader& json, Vec2 pageSize, Vec2 spriteSize) {
  const std::vector<float> rect = Numbers(json, 4);
  const Vec2 texels(rect[2], rect[3]);
  const Vec2 topLeft = Vec2(rect[0], rect[1]) / pageSize;
  const Vec2 bottomRight = (Vec2(rect[0], rect[1]) + texels) / pageSize;
  const Bounds page{Vec2(0), Vec2(1)};
  if (texels.x < 1 || texels.y < 1 || !page.Contains(topLeft) || !page.Contains(bottomRight))
    json.Fail("expected a rectangle on the page");
  // The longer side suffers least from having been rounded to whole texels.
  const int longer = texels.x >= texels.y ? 0 : 1;
  // The y values are swapped because `uv.min` is the lower left corner while the page is measured
  // downwards from its top. In the example above, min is (0.25, 0.75) and max is (0.75, 0.25).
  return {.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
          .texelsPerUnit = texels[longer] / spriteSize[longer]};
}

}  // namespace

Atlas::Atlas(const JsonReader& description, const std::shared_ptr<ITexture>& page) {
  const Vec2 pageSize = ReadSize(description.At("size"));
  for (const auto& [name, json] : description.At("sprites").Members()) {
    Sprite& sprite = sprites[std::string(name)];
    sprite.name = name;
    sprite.texture = page;
    sprite.size = ReadSize(json.At("size"));
    sprite.pivot = ReadPoint(json.At("pivot"));
    if (const auto border = json.Find("border")) {
      const std::vector<float> edges = Numbers(*border, 4);
      sprite.border = {edges[0], edges[1], edges[2], edges[3]};
    }
    for (const JsonReader& level : json.At("levels").Elements())
      sprite.levels.push_back(ReadLevel(level, pageSize, sprite.size));
    // `Sprite::LevelFor` starts from the first level without checking that there is one.
    if (sprite.levels.empty()) json.Fail("a sprite needs a level");
  }
}

}  // namespace engine
