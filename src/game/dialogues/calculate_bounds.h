#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/math.h"
#include "engine/ports/textures.h"
#include "engine/scene/template.h"

namespace game::dialogues {

/// An author's tool that measures a character without its transparent margins. The game never runs it.
struct CalculateBounds {
  /// Rows from the top, four bytes a pixel, alpha last.
  struct TexturePixels {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;
  };
  /// The engine keeps no pixels, so the caller reads them.
  using PixelReader = std::function<TexturePixels(const engine::ITexture&)>;

  /// The width and height of what its active sprites show, which it also logs. None, and a logged error,
  /// when there is nothing to measure.
  std::optional<engine::Vec2> CalculateDimensions(const PixelReader& readPixels) const;

  engine::TemplatePtr targetTemplate;
};

}  // namespace game::dialogues
