/*
 * Wraps SDL_ttf to measure and draw text from one font. The constructor takes a process-wide lock
 * and starts the library, and the destructor closes the font and stops it, so every call in
 * between has the library to itself.
 */
#include "content/art/typeface.h"

#include <SDL2/SDL_ttf.h>

#include <memory>

#include "content/base/error.h"

namespace content {
namespace {

std::mutex& Library() {
  static std::mutex library;
  return library;
}

}  // namespace

// The lock is taken before the library starts. Being a member, it is released only after the
// destructor's body has run, or when the constructor throws.
Typeface::Typeface(const std::filesystem::path& file, int pixelsPerEm) : _turn(Library()) {
  if (TTF_Init() != 0) throw ContentError(file, TTF_GetError());
  _font = TTF_OpenFont(file.c_str(), pixelsPerEm);
  if (!_font) {
    TTF_Quit();
    throw ContentError(file, TTF_GetError());
  }
  TTF_SetFontHinting(_font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  TTF_CloseFont(_font);
  TTF_Quit();
}

bool Typeface::Has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character) != 0; }
int Typeface::Ascent() const { return TTF_FontAscent(_font); }
// SDL_ttf gives the descent as a negative number below the baseline.
int Typeface::Descent() const { return -TTF_FontDescent(_font); }

glm::ivec2 Typeface::InkCorner(char32_t character) const {
  glm::ivec2 corner{};
  // Only the left edge and the top of the ink are asked for; the other metrics are skipped.
  TTF_GlyphMetrics32(_font, character, &corner.x, nullptr, nullptr, &corner.y, nullptr);
  return corner;
}

int Typeface::Measure(const std::string& utf8) const {
  int width = 0;
  if (TTF_SizeUTF8(_font, utf8.c_str(), &width, nullptr) != 0) throw std::runtime_error(TTF_GetError());
  return width;
}

Bitmap Typeface::Draw(const std::string& utf8) const {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(_font, utf8.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(TTF_GetError());
  Bitmap bitmap(surface->w, surface->h);
  // Brings the surface into the byte order of Texel and drops any padding at the ends of rows: the
  // source advances by its pitch, the target by exactly its width.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.texels.data(),
                    surface->w * static_cast<int>(sizeof(Texel)));
  return bitmap;
}

}  // namespace content
