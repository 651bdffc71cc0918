/*
 * Fits screen canvases to their camera and passes canvas settings down to the drawing state.
 * FollowCamera also works out whether the canvas is nested, which Apply relies on.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Describe(Settings& setting) {
  setting("Mode", _mode);
  setting("Camera", _camera);
  _order.Describe(setting);
  setting("OverrideSorting", _overrideSorting);
  setting("ReceivesTouches", _receivesTouches);
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = camera;
  FollowCamera();
}

void Canvas::FollowCamera() {
  Node& node = GetNode();
  // The search starts at the parent, so that the canvas does not find itself.
  _nested = node.Parent()->GetComponentInParent<Canvas>() != nullptr;
  if (_nested || _mode == CanvasMode::World) return;

  const Vec2 screen = GetEngine().GetScreen().size;
  // The smaller ratio keeps both sides at or above the reference: 2160 x 2880 pixels give min(2,
  // 1.5) = 1.5, hence 1440 x 1920 units.
  const float pixelsPerUnit = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
  const Affine toWorld = _camera ? _camera->WorldToScreen().Inverse() : Affine();
  RectTransform& rect = node.FindRect() ? node.Rect() : node.AddComponent<RectTransform>();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(screen / pixelsPerUnit);
  // `toWorld.x.x` is the world length of one pixel; without a camera it is 1.
  node.SetLocalScale(Vec2(toWorld.x.x * pixelsPerUnit));
  node.SetPosition(_camera ? _camera->GetNode().Position() : screen / 2.f);
}

ViewModifier::Grouping Canvas::Apply(ViewState& state) const {
  if (_nested && !_overrideSorting) {
    // Can only take touches away, whereas a canvas with its own order sets the flag afresh below.
    state.receivesTouches &= _receivesTouches;
    return {};
  }
  if (!_nested && _mode == CanvasMode::Screen) {
    state.onScreenCanvas = true;
    state.camera = _camera.Get();
  }
  state.canvasOrder = _order;
  state.receivesTouches = _receivesTouches;
  return {.atRoot = true};
}

void CanvasGroup::Describe(Settings& setting) {
  setting("Alpha", _alpha);
  setting("CatchesTouches", _catchesTouches);
}

ViewModifier::Grouping CanvasGroup::Apply(ViewState& state) const {
  state.alpha *= _alpha;
  state.receivesTouches &= _catchesTouches;
  return {};
}

}  // namespace engine
