#pragma once

#include <string>

#include "content/sound/score.h"

namespace content::sound {

/// Reads the text of a `.score` file, as docs/content.md describes it. An error names the line.
Score ReadScore(const std::string& text);

}  // namespace content::sound
