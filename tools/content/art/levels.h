#pragma once

#include <vector>

#include "content/base/bitmap.h"

namespace content {

/// Shrinks the whole picture by averaging areas, colours weighted by their alpha.
Bitmap Shrink(const Bitmap& source, int width, int height);

/// `full` and its halvings down to a few texels, each covering the whole picture. Transparent
/// texels take their neighbours' colour, so that bilinear filtering draws no dark fringe.
std::vector<Bitmap> MakeLevels(Bitmap full);

}  // namespace content
