/*
 * Creates an SDL texture and fills it band by band while the page is decoded, so the unpacked
 * picture never needs a buffer of its own here.
 */
#include "platform/sdl_texture.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace platform {

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlTexture LoadTexture(SDL_Renderer* renderer, const PixelFile& page) {
  const auto require = [&](bool done) {
    if (!done) throw std::runtime_error(page.Path().string() + ": " + SDL_GetError());
  };
  // RGBA32 means the bytes R, G, B, A in memory, as `PixelBand` has them. Ownership starts at
  // once, so a failure during decoding frees the texture.
  SdlTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       page.Width(), page.Height()));
  require(texture != nullptr);
  page.Decode([&](const PixelBand& band) {
    const SDL_Rect area{0, band.top, page.Width(), band.rows};
    require(SDL_UpdateTexture(texture.get(), &area, band.rgba.data(), page.BytesPerRow()) == 0);
  });
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace platform
