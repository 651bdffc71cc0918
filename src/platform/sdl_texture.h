#pragma once

#include <memory>

#include "platform/pixel_file.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using SdlTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// An atlas page, set to blend by its alpha. Throws, with the path in the message, when it cannot be had.
SdlTexture LoadTexture(SDL_Renderer* renderer, const PixelFile& page);

}  // namespace platform
