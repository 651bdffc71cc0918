/*
 * Inverts the node-to-screen transform, node to world first, with a default Affine where
 * WorldToScreen gives none.
 */
#include "engine/ui/local_point.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Affine worldToScreen = node.GetEngine().WorldToScreen(node).value_or(Affine());
  return (worldToScreen * node.ToWorld()).Inverse().Point(screenPoint);
}

}  // namespace engine
