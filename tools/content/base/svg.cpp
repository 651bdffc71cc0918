/*
 * Measures SVG text and draws it to a bitmap of a given size. The opening tag is split from the
 * rest by plain text search, not by an XML parser. Its numbers give the view box, and for drawing
 * a new root with the wanted pixel size is put in its place before SDL_image renders the result.
 */
#include "content/base/svg.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content {
namespace {

/// A document cut at the end of its opening tag.
struct Document {
  // Both views point into the text given to Split, which must outlive them.
  std::string_view attributes;
  std::string_view rest;
};

Document Split(std::string_view svg) {
  const std::size_t open = svg.find("<svg");
  // If there is no "<svg", this search starts at npos and finds nothing, so the one check below
  // covers both cases.
  const std::size_t close = svg.find('>', open);
  if (close == std::string_view::npos) throw std::runtime_error("not an SVG document");
  const std::size_t first = open + std::strlen("<svg");
  return {svg.substr(first, close - first), svg.substr(close + 1)};
}

// Gives a stream that starts at the first character inside the attribute's quotes, or an empty one
// if the attribute is missing. For viewBox="0,0,24,24" it begins with 0 0 24 24, and reading stops
// at the closing quote.
std::istringstream Numbers(std::string_view attributes, std::string_view name) {
  std::string text(attributes);
  std::ranges::replace_if(text, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
  // The leading space keeps "width" from matching inside "stroke-width". It also finds attributes
  // on a new line, since line breaks have just become spaces.
  const std::string opening = fmt::format(" {}=", name);
  const std::size_t at = text.find(opening);
  if (at == std::string::npos) return {};
  return std::istringstream(text.substr(std::min(at + opening.size() + 1, text.size())));
}

struct ViewBox {
  glm::vec2 origin{};
  glm::vec2 size{};
};

ViewBox ViewBoxOf(const Document& document) {
  ViewBox box;
  if (!(Numbers(document.attributes, "viewBox") >> box.origin.x >> box.origin.y >> box.size.x >>
        box.size.y)) {
    Numbers(document.attributes, "width") >> box.size.x;
    Numbers(document.attributes, "height") >> box.size.y;
  }
  // Sizes that could not be read are 0 and are caught here, along with negative ones.
  if (box.size.x <= 0 || box.size.y <= 0) throw std::runtime_error("the SVG has no viewBox");
  return box;
}

}  // namespace

glm::vec2 SvgSize(std::string_view svg) { return ViewBoxOf(Split(svg)).size; }

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
  const Document document = Split(svg);
  const ViewBox box = ViewBoxOf(document);
  // The old root's attributes move to a group, which keeps the fills and strokes it handed down.
  const std::string sized = fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><g{}>{})", width,
      height, box.origin.x, box.origin.y, box.size.x, box.size.y, document.attributes, document.rest);

  // The stream reads `sized` in place, so that string must live as long as the stream does.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                         SDL_FreeSurface);
  // The size must match exactly, because the conversion below reads width by height pixels from
  // the surface.
  if (!surface || surface->w != width || surface->h != height)
    throw std::runtime_error(fmt::format("the SVG cannot be drawn: {}", SDL_GetError()));

  Bitmap bitmap(width, height);
  // RGBA32 means the bytes r, g, b, a in memory order on any machine, which is the layout of
  // Texel.
  SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.texels.data(), width * static_cast<int>(sizeof(Texel)));
  return bitmap;
}

}  // namespace content
