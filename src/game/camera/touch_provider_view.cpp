/*
 * Turns presses into the flag that `IMapIsTouchedProvider` holds. A press on the map raises it,
 * and it falls once the primary pointer is no longer held.
 */
#include "game/camera/touch_provider_view.h"

#include "engine/engine.h"
#include "engine/world/box_collider.h"

namespace game::camera {

using engine::Input;

engine::Bounds TouchProviderView::Bounds() const {
  return GetNode().RequireComponent<engine::BoxCollider>().WorldBounds();
}

void TouchProviderView::Tick() {
  const Input& input = GetEngine().GetInput();
  for (const Input::Event& event : input.Events())
    if (event.action == Input::Action::Press && IsMapAt(event.position)) SetPointerDown(true);
  // Checked after the presses, so that a press released within the same frame does not leave the
  // flag raised.
  if (_isPointerDown && !input.IsPrimaryHeld()) SetPointerDown(false);
}

bool TouchProviderView::IsMapAt(engine::Vec2 screenPoint) const {
  // Only the front hit counts: anything before the map that is not its descendant keeps the press
  // from it.
  const auto hits = GetEngine().Raycast(screenPoint);
  return !hits.empty() && (hits.front().Get() == &GetNode() || hits.front()->IsDescendantOf(GetNode()));
}

void TouchProviderView::SetPointerDown(bool isDown) {
  _isPointerDown = isDown;
  _mapIsTouched->SetMapTouched(isDown);
}

}  // namespace game::camera
