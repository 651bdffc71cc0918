#pragma once

#include <vector>

#include "content/base/step.h"

namespace content {

/// Turns `locations/` and `episodes/` into sources for the rest of the build: an atlas and the
/// episode templates of each location, the lobby's map with its clouds and season areas, the goal
/// icons, the "Items" table and the episode counts.
std::vector<Step> PlanEpisodes(const Workshop& workshop);

}  // namespace content
