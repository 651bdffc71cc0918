/*
 * Follows the one pointer that holds a control and animates the node's scale with it. Press and
 * release go through SetPointer, which refreshes the look and starts a tween that calls SetSquash;
 * taps arrive separately as clicks.
 */
#include "engine/ui/pressable.h"

#include "engine/scene/settings.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.18f;

}  // namespace

void Pressable::Describe(Settings& setting) {
  setting("Interactable", _interactable);
  setting("PressedScale", _pressedScale);
}

void Pressable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable && IsPressed()) SetPointer(std::nullopt);
  RefreshLook();
}

void Pressable::OnPointerDown(const PointerEvent& event) {
  if (_interactable) SetPointer(event.pointer);
}

void Pressable::OnPointerUp(const PointerEvent& event) {
  // Another finger's release does not end the press.
  if (_pointer == event.pointer) SetPointer(std::nullopt);
}

void Pressable::OnPointerClick(const PointerEvent&) {
  if (_interactable) OnTap();
}

// Ends a press at once, without animation; the tween is killed first so that it cannot overwrite
// the restored scale.
void Pressable::OnDisable() {
  _squashing.Kill();
  SetSquash(1);
  if (std::exchange(_pointer, std::nullopt)) RefreshLook();
}

void Pressable::SetPointer(std::optional<int> pointer) {
  _pointer = pointer;
  RefreshLook();
  _squashing.Kill();
  // Starts from the present squash, so a quick release does not jump.
  _squashing = runtime::TweenFromTo(Scope(), _squash, pointer ? _pressedScale : 1.f,
                                    pointer ? kPressSeconds : kReleaseSeconds,
                                    [this](float factor) { SetSquash(factor); })
                   .SetEase(pointer ? runtime::Ease::OutQuad : runtime::Ease::OutBack);
}

void Pressable::SetSquash(float factor) {
  Node& node = GetNode();
  // Whatever scale somebody else has given the node meanwhile is the one to come back to.
  if (node.LocalScale() != _restScale * _squash) _restScale = node.LocalScale();
  // Changed only after the comparison above, which needs the factor last written to the node.
  _squash = factor;
  node.SetLocalScale(_restScale * _squash);
}

}  // namespace engine
