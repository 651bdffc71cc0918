/*
 * Supplies the small steps from which tutorial scripts are put together. Some change the game at
 * once and return a `Hold` that undoes the change on disposal, others only direct the overlay, and
 * one is a wait. The callbacks keep references to the services they were given, so those services
 * must outlive the holds and the wait.
 */
#include "game/tutorials/steps.h"

#include <memory>

#include "core/common/node_extensions.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/hud_facade.h"
#include "game/tutorials/overlay/highlight.h"
#include "runtime/waits.h"
#include "windows/touch_locker.h"

namespace game::tutorials {
namespace {

using namespace engine;

constexpr SortingInfo kAboveDarkening{DrawLayer::Tutorial, 1};

}  // namespace

Hold Activate(ITutorialViewRootController& overlay) {
  overlay.ActivateRoot();
  return Hold::OnDispose([&overlay] { overlay.HideAll(); });
}

// The callback shares ownership of the `UIHighlightable`, so the object that did the highlighting
// is still there to undo it.
Hold Highlight(Node& element) {
  const auto highlightable = std::make_shared<UIHighlightable>(element);
  highlightable->Highlight(kAboveDarkening);
  return Hold::OnDispose([highlightable] { highlightable->Unhighlight(); });
}

Hold LockTouches(windows::ITouchLocker& touchLocker) {
  touchLocker.Lock();
  return Hold::OnDispose([&touchLocker] { touchLocker.Unlock(); });
}

Hold LockHud(const camera::HudFacade& hud) {
  const runtime::Ref canvas(hud.RootCanvasRectangle->GetNode().RequireComponent<Canvas>());
  canvas->SetReceivesTouches(false);
  // The canvas may be gone by the time the hold is disposed, hence the check. Touches are switched
  // on outright, not put back to an earlier value.
  return Hold::OnDispose([canvas] {
    if (canvas) canvas->SetReceivesTouches(true);
  });
}

void PointAt(ITutorialViewRootController& overlay, const Node& element, Vec2 point) {
  overlay.ShowHandAt(core::WorldPositionForNormalizedPointInRect(element.Rect(), point), kHandAngle,
                     HandAnimation::Tap);
}

void DescribeAbove(ITutorialViewRootController& overlay, const std::string& text,
                   const RectTransform& target) {
  overlay.ShowDescription(text, target, PivotType::BottomCenter, /*hideArrow=*/false,
                          /*withTapAnywhereText=*/false);
}

runtime::Task<> NextRelease(const Input& input) {
  return runtime::WaitUntil([&input] { return input.WasPrimaryReleased(); });
}

}  // namespace game::tutorials
