#pragma once

#include "engine/math.h"

namespace engine {

class Node;

/// A screen point in the space of a live node.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace engine
