#pragma once

#include "engine/draw/draw_list.h"
#include "playtest/picture/screenshot.h"

namespace support {

/// Counted from the top left.
inline engine::Rgba PixelOf(const platform::Pixels& picture, int x, int y) {
  const uint8_t* bytes = &picture.rgba.at((static_cast<size_t>(y) * picture.width + x) * 4);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace support
