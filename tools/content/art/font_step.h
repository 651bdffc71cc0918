#pragma once

#include <vector>

#include "content/base/step.h"

namespace content {

/// Bakes the typeface into the atlas "font" and its metrics into font.json. A glyph's sprite is
/// named by its code point ("65", and "65o" for the outline), sized in ems, its pivot at the pen.
std::vector<Step> PlanFont(const Workshop& workshop);

}  // namespace content
