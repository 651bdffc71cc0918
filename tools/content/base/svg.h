#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "content/base/bitmap.h"

namespace content {

/// The size of the document's view box, or else its width and height.
glm::vec2 SvgSize(std::string_view svg);

/// Stretches the view box over the whole bitmap. Safe on any thread.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);

}  // namespace content
