#pragma once

#include <string_view>

#include "engine/world/animator.h"
#include "runtime/task_scope.h"

namespace game::episode {

/// The state, on layer 0, with which a producer or a decoration answers a tap.
constexpr std::string_view TapAnimationName = "Tap";

/// The first animator on the view's node or below it. Throws when there is none.
engine::Animator& AnimatorOf(const engine::Component& view);

/// Calls `action` when the clip that the view's animator has just entered on layer 0 is over.
void AfterCurrentClip(engine::Component& view, runtime::TaskScope::Action action);

}  // namespace game::episode
