#pragma once

#include <vector>

#include "content/base/step.h"

namespace content {

/// One step for each art/<atlas>/atlas.json.
std::vector<Step> PlanAtlases(const Workshop& workshop);

}  // namespace content
