#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math.h"
#include "engine/ports/textures.h"

namespace engine {

/// A picture in an atlas, stored at several sizes.
struct Sprite : Asset {
  struct Level {
    /// `min` is the texture coordinate of the picture's lower left corner, `max` of its upper right.
    Bounds uv;
    float texelsPerUnit = 1;
  };
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  /// Its rectangle with the pivot at the origin.
  Bounds LocalBounds() const { return {-size * pivot, size * (1.f - pivot)}; }
  /// The level that looks best at this many screen pixels to a unit of `size`.
  const Level& LevelFor(float pixelsPerUnit) const;

  std::shared_ptr<ITexture> texture;
  /// Largest first; never empty.
  std::vector<Level> levels;
  /// In world or canvas units, as is the border that slicing leaves unstretched.
  Vec2 size{1};
  Vec2 pivot{0.5f};
  Border border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Every sprite of one atlas.
struct SpriteSheet : Asset {
  std::vector<SpritePtr> sprites;
};

}  // namespace engine
