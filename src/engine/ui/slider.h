#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "runtime/observable.h"
#include "runtime/ref.h"

namespace engine {

/// Picks a number by a tap or a drag, from left to right. The handle travels across its parent's
/// rectangle, and the fill's right anchor follows it.
class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float Value() const { return _value; }
  /// Clamped to the range, and rounded when the slider takes whole numbers.
  void SetValue(float value);
  /// Every change, also by `SetValue` or a new range; not the present value.
  runtime::Observable<float> OnValueChanged() const { return _changes; }

  float MaxValue() const { return _max; }
  void SetMaxValue(float max);
  bool WholeNumbers() const { return _wholeNumbers; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Describe(Settings& setting) override;
  void OnInit() override { SetValue(_value); }
  void ShowValue();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  runtime::Ref<Node> _fill;
  runtime::Ref<Node> _handle;

  /// Where the handle was grabbed, from its origin: it does not jump under the finger.
  float _grip = 0;
  runtime::Subject<float> _changes;
};

}  // namespace engine
