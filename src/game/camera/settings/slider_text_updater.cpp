/*
 * Keeps a label and an integer property in step with a slider: the value at the start and each
 * later change pass through `UpdateText`.
 */
#include "game/camera/settings/slider_text_updater.h"

#include <fmt/format.h>

#include "engine/scene/settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game::camera {

void SliderTextUpdater::Describe(engine::Settings& setting) {
  setting("slider", _slider);
  setting("textLabel", _textLabel);
}

void SliderTextUpdater::OnStart() {
  _slider->OnValueChanged().Subscribe(Scope(), [this](float value) { UpdateText(value); });
  UpdateText(_slider->Value());
}

void SliderTextUpdater::UpdateText(float value) {
  // The cast cuts towards zero, so `ValueInt` gets 0 for 0.75, though the label shows 0.75.
  const int whole = static_cast<int>(value);
  if (_slider->WholeNumbers())
    _textLabel->SetText(fmt::format("{}/{}", whole, _slider->MaxValue()));
  else
    _textLabel->SetText(fmt::format("{:.3g}/{}", value, _slider->MaxValue()));
  _valueInt.Set(whole);
}

}  // namespace game::camera
