#include "engine/content/sprite.h"

namespace engine {

const Sprite::Level& Sprite::LevelFor(float pixelsPerUnit) const {
  // A slight enlargement looks better than shrinking by nearly two, which shimmers.
  constexpr float kLargestEnlargement = 1.1f;
  size_t level = 0;
  while (level + 1 < levels.size() && levels[level + 1].texelsPerUnit * kLargestEnlargement >= pixelsPerUnit)
    ++level;
  return levels[level];
}

}  // namespace engine
