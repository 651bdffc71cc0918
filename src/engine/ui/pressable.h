#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "runtime/tween.h"

namespace engine {

/// Base of the controls that are tapped. An image on its node or below catches the touch, and the node
/// squashes a little while it is held. One that is not interactable still swallows taps.
class Pressable : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _pointer.has_value(); }

  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnPointerClick(const PointerEvent& event) final;

 protected:
  void Describe(Settings& setting) override;
  void OnInit() final { RefreshLook(); }
  void OnDisable() final;

  virtual void OnTap() = 0;
  virtual void RefreshLook() = 0;

 private:
  void SetPointer(std::optional<int> pointer);
  void SetSquash(float factor);

  bool _interactable = true;
  float _pressedScale = 0.95f;

  std::optional<int> _pointer;
  runtime::Tween _squashing;
  float _squash = 1;
  Vec2 _restScale{1};
};

}  // namespace engine
