#pragma once

#include "engine/scene/component.h"
#include "runtime/reactive_property.h"
#include "runtime/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game::camera {

/// Labels a slider with its value and its maximum: "4/10". A slider of fractions shows three figures of
/// its value, "0.75/2", as the whole part alone would read 0/2 for most of its travel.
class SliderTextUpdater final : public engine::Component {
 public:
  const runtime::ReactiveProperty<int>& ValueInt() const { return _valueInt; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnStart() override;
  void UpdateText(float value);

  runtime::Ref<engine::Slider> _slider;
  runtime::Ref<engine::Text> _textLabel;
  runtime::ReactiveProperty<int> _valueInt;
};

}  // namespace game::camera
