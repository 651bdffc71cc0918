#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/draw/draw_list.h"
#include "platform/pixel_file.h"

namespace playtest {

/// The pixels of a texture; they must last until the next call.
using TextureSource = std::function<const platform::Pixels&(const engine::ITexture&)>;

/// Paints a draw list as a graphics card would: a pixel belongs to the triangle that holds its centre,
/// and textures are filtered bilinearly. SDL's software renderer does neither.
platform::Pixels Rasterise(const engine::DrawList& list, glm::ivec2 size, const TextureSource& textures);

}  // namespace playtest
