/*
 * Paints an engine's current draw list in software, loading texture files as the rasteriser asks
 * for them, and writes pictures out as PNG.
 */
#include "playtest/picture/screenshot.h"

#include <png.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/headless/headless_ports.h"
#include "playtest/picture/rasteriser.h"

namespace playtest {

using platform::Pixels;

Pixels TakePicture(engine::Engine& engine) {
  std::map<const engine::ITexture*, Pixels> read;
  return Rasterise(
      engine.Draw(), engine.GetScreen().size, [&](const engine::ITexture& texture) -> const Pixels& {
        // A texture's first lookup adds an empty entry, so empty means not read yet. Map entries
        // stay put as others are added, which keeps returned references valid until the picture is
        // done.
        Pixels& pixels = read[&texture];
        if (pixels.rgba.empty())
          pixels = platform::ReadPixelFile(dynamic_cast<const engine::TextureFile&>(texture).file);
        return pixels;
      });
}

void WritePng(const Pixels& picture, const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 tells libpng the rows are packed, here width times 4 bytes each.
  if (!png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr))
    throw std::runtime_error(file.string() + " cannot be written: " + image.message);
}

}  // namespace playtest
