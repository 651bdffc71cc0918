/*
 * Checks that the size measured for a dialogue figure covers the painted pixels of its active
 * sprites, and that there is no size without a figure or without sprites.
 */
#include "game/dialogues/calculate_bounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/world/sprite_renderer.h"
#include "support/engine/engine_rig.h"

namespace game::dialogues {
namespace {

using namespace engine;

TEST(CalculateBounds, MeasuresWhatTheActiveSpritesShow) {
  // The sprite is the right half of a page of 8 x 4, at ten units a pixel; 2 x 3 of its pixels are painted.
  std::vector<std::uint8_t> rgba(8UL * 4 * 4);
  // Only alpha is written, and a value of 1 is enough to count as painted. Pixel (0, 0) lies in
  // the left half of the page, outside the sprite.
  for (const auto& [x, y] : {std::pair(0, 0), {5, 1}, {6, 3}}) rgba[(y * 8 + x) * 4 + 3] = 1;
  const auto readPixels = [&](const ITexture&) { return CalculateBounds::TexturePixels{8, 4, rgba}; };
  const auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<TextureFile>();
  sprite->levels = {{.uv = {{0.5f, 1}, {1, 0}}}};
  sprite->size = Vec2(40);

  support::EngineRig rig;
  const TemplatePtr figure = rig.ReadTemplate(R"({"children": [
    {"name": "Body", "components": {"SpriteRenderer": {}}},
    {"name": "Hat", "position": [0, 100], "scale": 2, "components": {"SpriteRenderer": {}}},
    {"name": "Spare", "position": [900, 0], "active": false, "components": {"SpriteRenderer": {}}}]})");
  EXPECT_EQ(CalculateBounds().CalculateDimensions(readPixels), std::nullopt);
  EXPECT_EQ(CalculateBounds{figure}.CalculateDimensions(readPixels), std::nullopt);
  EXPECT_EQ(rig.log.errors.size(), 2u);

  for (auto* renderer : figure->Root().GetComponentsInChildren<SpriteRenderer>(Node::Search::All))
    renderer->SetSprite(sprite);
  // Painted columns 5 to 6 and rows 1 to 3 give Body x -10..10 and y -20..10. Hat, doubled and
  // raised by 100, gives x -20..20 and y 60..120, so the union is 40 by 140. Spare has the sprite
  // too, but is inactive.
  EXPECT_EQ(CalculateBounds{figure}.CalculateDimensions(readPixels), Vec2(40, 140));
}

}  // namespace
}  // namespace game::dialogues
