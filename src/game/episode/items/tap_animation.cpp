/*
 * Finds a view's animator and times an action by the length of its current clip.
 */
#include "game/episode/items/tap_animation.h"

#include <stdexcept>
#include <utility>

#include "core/common/node_extensions.h"
#include "engine/scene/node.h"

namespace game::episode {

using namespace engine;

Animator& AnimatorOf(const Component& view) {
  auto* animator = view.GetNode().GetComponentInChildren<Animator>();
  if (!animator) throw std::logic_error(view.GetNode().Path() + " has no Animator");
  return *animator;
}

void AfterCurrentClip(Component& view, runtime::TaskScope::Action action) {
  // The length is read a frame later, so that a state requested just before the call can take over
  // first. Both waits belong to the view's scope, which is why `view` may be captured by
  // reference.
  view.Scope().NextFrame([&view, action = std::move(action)] {
    view.Scope().After(core::CurrentClipDuration(AnimatorOf(view), 0), action);
  });
}

}  // namespace game::episode
