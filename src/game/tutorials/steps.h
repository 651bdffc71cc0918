#pragma once

#include <string>

#include "engine/math.h"
#include "game/tutorials/overlay/overlay.h"
#include "runtime/subscription.h"
#include "runtime/task.h"

namespace engine {
class Input;
class Node;
}  // namespace engine
namespace game::camera {
class HudFacade;
}
namespace windows {
class ITouchLocker;
}

// What the tutorials' scripts are made of.
namespace game::tutorials {

/// Something taken from the game. It is given back on `Dispose`, and at the latest with its holder, also
/// when that fails or its scene ends.
using Hold = runtime::Subscription;

/// `ActivateRoot` now, `HideAll` later.
Hold Activate(ITutorialViewRootController& overlay);
/// Lifts a piece of UI above the darkening.
Hold Highlight(engine::Node& element);
Hold LockTouches(windows::ITouchLocker& touchLocker);
/// Touches go through the episode's HUD as if it were not there.
Hold LockHud(const camera::HudFacade& hud);

/// For the camera's moves, its zoom and the items.
template <class Lockable>
Hold Lock(Lockable& lockable) {
  lockable.SetLocked(true);
  return Hold::OnDispose([&lockable] { lockable.SetLocked(false); });
}

/// In degrees: the hand comes from the lower right.
inline constexpr float kHandAngle = 45;

/// Has the hand tap at a normalized point of the element's rectangle.
void PointAt(ITutorialViewRootController& overlay, const engine::Node& element, engine::Vec2 point);
/// Stands the bubble above `target`, pointing down at it.
void DescribeAbove(ITutorialViewRootController& overlay, const std::string& text,
                   const engine::RectTransform& target);

/// Ends when the primary pointer is next let go, wherever it is and whoever caught it.
runtime::Task<> NextRelease(const engine::Input& input);

}  // namespace game::tutorials
