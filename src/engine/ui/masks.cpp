/*
 * Each mask writes its node's world bounds into the passed view state, or leaves the state alone
 * without a rectangle.
 */
#include "engine/ui/masks.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ViewModifier::Grouping RectMask::Apply(ViewState& state) const {
  if (const RectTransform* rect = GetNode().FindRect())
    state.clip = state.clip ? state.clip->Intersection(rect->WorldBounds()) : rect->WorldBounds();
  return {};
}

ViewModifier::Grouping HoleMask::Apply(ViewState& state) const {
  // Replaces a hole that was already set.
  if (const RectTransform* rect = GetNode().FindRect()) state.hole = rect->WorldBounds();
  return {};
}

}  // namespace engine
