#pragma once

#include <vector>

#include "content/base/step.h"

namespace content {

/// One step for each template, scene, config, resource and text: checks and minifies JSON,
/// catalogues the file and notes the sprites and templates it mentions.
std::vector<Step> PlanDocuments(const Workshop& workshop);

}  // namespace content
