#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <utility>

#include "engine/content/sprite.h"
#include "engine/draw/draw_list.h"
#include "platform/pixel_file.h"

namespace content_check {

/// Looks at the texels behind the textures of a headless engine.
class AtlasPixels {
 public:
  /// The share of what `list` draws in `marker`'s colour that is not painted over afterwards; 0 when it
  /// draws nothing so. The picture is `side` pixels square.
  float VisibleShare(const engine::DrawList& list, int side, engine::Rgba marker);
  /// Whether a player would take them for one picture, whatever their names and sizes, also when mirrored.
  bool LookAlike(const engine::Sprite& a, const engine::Sprite& b);
  /// Pages are large: frees those read so far, unless they are few.
  void Trim();

 private:
  static constexpr int kCells = 8;
  /// Mean colours, multiplied by their opacity, row by row.
  using Thumbnail = std::array<glm::vec4, size_t{kCells} * kCells>;

  const platform::Pixels& PageOf(const engine::ITexture& texture);
  const Thumbnail& ThumbnailOf(const engine::Sprite& sprite);

  std::map<std::string, platform::Pixels> _pages;
  std::map<std::pair<std::string, std::string>, Thumbnail> _thumbnails;
};

}  // namespace content_check
