/*
 * Measures the visible part of a character template. Each sprite renderer that has a sprite is
 * walked pixel by pixel, and those that are not fully transparent widen one extent in world space,
 * shared by all the renderers. The caller supplies the pixels, whose bytes must stay valid while
 * that renderer is being walked.
 */
#include "game/dialogues/calculate_bounds.h"

#include <limits>

#include "engine/world/sprite_renderer.h"
#include "runtime/log.h"

namespace game::dialogues {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kFar = std::numeric_limits<float>::max();

/// Widens `extent` by the corners of every pixel that the renderer shows.
void AddOpaquePixels(const SpriteRenderer& renderer, const CalculateBounds::TexturePixels& page,
                     Bounds& extent) {
  const Sprite& sprite = *renderer.GetSprite();
  const Bounds& uv = sprite.levels.front().uv;
  const Vec2 pageSize(page.width, page.height);
  // The size is taken as absolute because uv may run backwards along an axis. A uv size of 0.125
  // by 0.25 on a page of 1024 by 512 gives 128 by 128 pixels.
  const Vec2 pixels = glm::round(glm::abs(uv.Size()) * pageSize);
  const Vec2 mirror(renderer.IsFlippedX() ? -1 : 1, 1);
  for (int y = 0; y < static_cast<int>(pixels.y); ++y) {
    for (int x = 0; x < static_cast<int>(pixels.x); ++x) {
      // The added half samples the middle of a pixel, away from the border with its neighbours.
      const Vec2 texel = uv.At((Vec2(x, y) + 0.5f) / pixels) * pageSize;
      const size_t index = static_cast<size_t>(texel.y) * page.width + static_cast<size_t>(texel.x);
      // On a page 1024 wide, texel (3.5, 2.5) has index 2 * 1024 + 3 = 2051, so its alpha is byte
      // 8207.
      if (page.rgba[index * 4 + 3] == 0) continue;
      for (const Vec2 corner : {Vec2(x, y), Vec2(x + 1, y + 1)}) {
        const Vec2 point =
            renderer.GetNode().ToWorld().Point(sprite.LocalBounds().At(corner / pixels) * mirror);
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
      }
    }
  }
}

}  // namespace

std::optional<Vec2> CalculateBounds::CalculateDimensions(const PixelReader& readPixels) const {
  if (!targetTemplate) {
    LogError("No target template is assigned.");
    return std::nullopt;
  }
  // Starts inside out, so the first point replaces both ends. If it is still inverted after the
  // loop, no visible pixel was found.
  Bounds extent{Vec2(kFar), Vec2(-kFar)};
  for (const SpriteRenderer* renderer : targetTemplate->Root().GetComponentsInChildren<SpriteRenderer>())
    if (renderer->GetSprite())
      AddOpaquePixels(*renderer, readPixels(*renderer->GetSprite()->texture), extent);
  if (extent.min.x > extent.max.x) {
    LogError("The target template has no sprite renderers that show anything.");
    return std::nullopt;
  }
  const Vec2 size = extent.Size();
  LogDebug("Calculated Width (Excluding Transparent Areas): {}, Height: {}", size.x, size.y);
  return size;
}

}  // namespace game::dialogues
