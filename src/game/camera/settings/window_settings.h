#pragma once

#include "game/camera/camera_settings.h"
#include "runtime/ref.h"
#include "windows/controls/action_button.h"
#include "windows/window.h"

namespace engine {
class Slider;
}

namespace game::camera {

/// Tunes the camera of the scene it is opened in. The sliders take effect when it has closed; those of
/// values that the camera does not read are faded and take no touch, though they keep and write their
/// values all the same. The toggles, the feedback button and the version in its template look after
/// themselves.
class WindowSettings final : public windows::Window {
 public:
  /// These two move the sliders alone.
  void Reset();
  void ApplyPresetValues();

  runtime::Ref<engine::Slider> ZoomSlider;
  runtime::Ref<engine::Slider> MoveSpeedSlider;
  runtime::Ref<engine::Slider> InertiaSpeedSlider;
  runtime::Ref<engine::Slider> InertiaMultiplierSlider;
  runtime::Ref<engine::Slider> InertiaDecayRateSlider;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening() override;
  void OnClosed() override;
  void Show(const CameraTuning& tuning);

  engine::Injected<ICameraSettings> _cameraSettings{this};
  runtime::Ref<engine::Button> _resetButton;
  runtime::Ref<engine::Button> _presetButton;
};

class ButtonSettings final : public windows::ActionButton {
 private:
  void Execute() override;
};

}  // namespace game::camera
