/*
 * Rebuilds a viewable picture from a built atlas. The description is parsed first and the page
 * decoded after it; then each sprite's first level is cut from the page, shrunk if it is too
 * large, and blended into its grid cell above its name. The sheet has a fixed width, and its
 * height follows from the number of sprites.
 */
#include "content/art/contact_sheet.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "content/art/levels.h"
#include "content/art/page.h"
#include "content/art/pixel_file.h"
#include "content/art/typeface.h"
#include "content/base/files.h"

namespace content {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kGap = 12;
constexpr int kCaptionSize = 15;
constexpr int kCaptionHeight = 22;
constexpr Texel kBackground = {104, 146, 120, 255};

Bitmap FittedInto(const Bitmap& picture, int side) {
  const int longer = std::max(picture.width, picture.height);
  if (longer <= side) return picture;
  // The longer side becomes `side` and the other keeps the proportion: 400 by 100 into 200 gives
  // 200 by 50. The floor of 1 keeps a very thin picture from rounding to nothing.
  return Shrink(picture, std::max(1, picture.width * side / longer),
                std::max(1, picture.height * side / longer));
}

void BlendCentred(const Bitmap& picture, int centreX, int centreY, Bitmap& sheet) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Texel over = picture.At(x, y);
      Texel& under = sheet.At(centreX - picture.width / 2 + x, centreY - picture.height / 2 + y);
      // Only the colours are mixed, so the sheet stays opaque. White at alpha 128 over a red of
      // 104 gives (255 * 128 + 104 * 127) / 255 = 179.
      for (const auto channel : {&Texel::r, &Texel::g, &Texel::b})
        under.*channel =
            static_cast<std::uint8_t>((over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
    }
  }
}

void SavePng(Bitmap& bitmap, const std::filesystem::path& file) {
  // The surface borrows the bitmap's texels instead of copying them, so the bitmap must outlive
  // it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.texels.data(), bitmap.width, bitmap.height, 32,
                                         bitmap.width * static_cast<int>(sizeof(Texel)),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw ContentError(file, SDL_GetError());
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& builtContent, const std::string& atlas,
                       const std::filesystem::path& typeface, const std::filesystem::path& picture) {
  std::filesystem::path file = builtContent / AtlasFile(atlas);
  const Json sprites = Json::parse(ReadFile(file)).at("sprites");
  // replace_extension changes `file` itself, so the description has to be read before this line.
  const Bitmap page = DecodePixelFile(ReadFile(file.replace_extension(".pixels")));
  const Typeface captions(typeface, kCaptionSize);

  const int count = static_cast<int>(sprites.size());
  // The factor gives more columns than rows, as the sheet is wide. 100 sprites give ceil(11.4) =
  // 12 columns of 160 pixels and, rounding up, 9 rows.
  const int columns = std::max(2, static_cast<int>(std::ceil(std::sqrt(count * 1.3))));
  const int cell = kSheetWidth / columns;
  const int rowHeight = cell + kCaptionHeight;
  Bitmap sheet(kSheetWidth, (count + columns - 1) / columns * rowHeight + kGap, kBackground);
  for (int index = 0; const auto& sprite : sprites.items()) {
    const int centreX = index % columns * cell + cell / 2;
    const int top = index / columns * rowHeight;
    const auto [x, y, width, height] = sprite.value().at("levels").at(0).get<std::array<int, 4>>();
    BlendCentred(FittedInto(page.Cut(x, y, width, height), cell - kGap), centreX, top + cell / 2, sheet);
    BlendCentred(FittedInto(captions.Draw(sprite.key()), cell), centreX, top + cell + kCaptionHeight / 2,
                 sheet);
    ++index;
  }
  SavePng(sheet, picture);
}

}  // namespace content
