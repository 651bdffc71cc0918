/*
 * Lifts a target above the darkening and later restores it, in two ways. A piece of UI gets a
 * canvas with an order of its own; an object of the episode moves to the HUD camera's layer, with
 * position and scale converted to match. Each instance remembers the earlier state of its target,
 * so `Unhighlight` must be called on the one that did the lifting.
 */
#include "game/tutorials/overlay/highlight.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "game/episode/items/render_camera_switch.h"

namespace game::tutorials {

using namespace engine;

// `GetSortingInfo` reads `Rectangle`, which therefore has to stay declared before the fields that
// are initialized from it.
UIHighlightable::UIHighlightable(Node& element)
    : Rectangle(element.Rect()),
      _hasCanvasInitial(element.GetComponent<Canvas>() != nullptr),
      _sortingInfoInitial(GetSortingInfo()) {}

SortingInfo UIHighlightable::GetSortingInfo() const {
  const auto* canvas = Rectangle->GetNode().GetComponent<Canvas>();
  return canvas ? canvas->Order() : SortingInfo{DrawLayer::Background, 0};
}

void UIHighlightable::Highlight(SortingInfo sortingInfo) {
  auto& canvas = Rectangle->GetNode().GetOrAddComponent<Canvas>();
  canvas.SetReceivesTouches(true);
  canvas.SetOverrideSorting(true);
  canvas.SetOrder(sortingInfo);
}

void UIHighlightable::Unhighlight() {
  if (!Rectangle) return;
  // A canvas that the element had from the start gets its recorded order back; one added by
  // `Highlight` is removed.
  if (_hasCanvasInitial)
    Highlight(_sortingInfoInitial);
  else
    RemoveCanvasFromIcon();
}

void UIHighlightable::RemoveCanvasFromIcon() {
  if (auto* canvas = Rectangle->GetNode().GetComponent<Canvas>()) canvas->Destroy();
}

HighlightableItem::HighlightableItem(Node& sceneObject,
                                     episode::IRenderCameraSwitchDataProvider& cameraSwitch)
    : _cameraSwitch(cameraSwitch), _sceneObject(sceneObject), _saved(CurrentLook()) {}

void HighlightableItem::Highlight(SortingInfo sortingLayerData) {
  // Taken anew at each lift, as the object may have moved since construction. Lifting twice
  // without `Unhighlight` between would save the lifted look as the one to restore.
  _saved = CurrentLook();
  const auto inHud = _cameraSwitch.GetHudCameraResult(_saved.position, _saved.scale);
  Apply({inHud.Position, inHud.Scale, inHud.LayerMaskName, sortingLayerData});
}

void HighlightableItem::Unhighlight() {
  if (_sceneObject) Apply(_saved);
}

HighlightableItem::Look HighlightableItem::CurrentLook() const {
  const Node& node = *_sceneObject;
  return {node.Position(), node.LocalScale(), node.Layer(), node.RequireComponent<DrawOrderGroup>().Order()};
}

// Serves both the lift and the return, so the two change the same four properties. Children take
// the node's layer both ways; their own layers are not remembered.
void HighlightableItem::Apply(const Look& look) {
  Node& node = *_sceneObject;
  node.SetPosition(look.position);
  node.SetLocalScale(look.scale);
  node.SetLayerOfSubtree(look.layer);
  node.RequireComponent<DrawOrderGroup>().SetOrder(look.sorting);
}

}  // namespace game::tutorials
