#pragma once

#include <vector>

#include "content/base/step.h"

namespace content {

/// A clip for every score under `sounds/`, and a voice for each phrase and task line of the tables.
std::vector<Step> PlanSounds(const Workshop& workshop);

}  // namespace content
