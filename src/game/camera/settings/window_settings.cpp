/*
 * Carries the camera's tuning to five sliders and back. Opening shows the current tuning, the two
 * buttons move the sliders, and closing writes all five values to `ICameraSettings`. A button
 * class at the end opens the window.
 */
#include "game/camera/settings/window_settings.h"

#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/camera/camera_move.h"
#include "windows/windows_service.h"

namespace game::camera {
namespace {

// The two values not named here take the defaults of `CameraTuning`, but `ApplyPresetValues` does
// not read them.
constexpr CameraTuning kPreset{.ZoomLerpSpeed = 0.02f, .MoveSpeed = 1.5f, .MoveInertia = 2};
/// As a button that cannot be pressed.
constexpr float kInactiveAlpha = 0.5f;

/// The slider's row holds its label and its value too, which fade with it.
void ShowActs(engine::Slider& slider, bool acts) {
  auto& row = slider.GetNode().Parent()->GetOrAddComponent<engine::CanvasGroup>();
  row.SetAlpha(acts ? 1 : kInactiveAlpha);
  row.SetCatchesTouches(acts);
}

}  // namespace

// A new `CameraTuning` holds the defaults, such as 0.015 for the zoom, whatever the scene uses
// now.
void WindowSettings::Reset() { Show(CameraTuning()); }

// Unlike `Reset`, it leaves the sliders of the multiplier and the decay rate where they stand.
void WindowSettings::ApplyPresetValues() {
  ZoomSlider->SetValue(kPreset.ZoomLerpSpeed);
  MoveSpeedSlider->SetValue(kPreset.MoveSpeed);
  InertiaSpeedSlider->SetValue(kPreset.MoveInertia);
}

void WindowSettings::Describe(engine::Settings& setting) {
  Window::Describe(setting);
  setting("ZoomSlider", ZoomSlider);
  setting("MoveSpeedSlider", MoveSpeedSlider);
  setting("InertiaSpeedSlider", InertiaSpeedSlider);
  setting("InertiaMultiplierSlider", InertiaMultiplierSlider);
  setting("InertiaDecayRateSlider", InertiaDecayRateSlider);
  setting("_resetButton", _resetButton);
  setting("_presetButton", _presetButton);
}

void WindowSettings::OnOpening() {
  // All five sliders must be filled here: `OnClosed` writes back whatever they hold, so one left
  // out would replace its setting even if the player never touched it.
  Show(_cameraSettings->Tuning());
  ShowActs(*MoveSpeedSlider, CameraMoveInstaller::kReadsDragTuning);
  ShowActs(*InertiaSpeedSlider, CameraMoveInstaller::kReadsDragTuning);
  _resetButton->OnClick().Subscribe(Scope(), [this] { Reset(); });
  _presetButton->OnClick().Subscribe(Scope(), [this] { ApplyPresetValues(); });
}

void WindowSettings::OnClosed() {
  // This replaces the whole struct, so a field missing from the list would fall back to its
  // default at each closing.
  _cameraSettings->Tuning() = {
      .ZoomLerpSpeed = ZoomSlider->Value(),
      .MoveSpeed = MoveSpeedSlider->Value(),
      .MoveInertia = InertiaSpeedSlider->Value(),
      .InertiaMultiplier = InertiaMultiplierSlider->Value(),
      .InertiaDecayRate = InertiaDecayRateSlider->Value(),
  };
}

void WindowSettings::Show(const CameraTuning& tuning) {
  ZoomSlider->SetValue(tuning.ZoomLerpSpeed);
  MoveSpeedSlider->SetValue(tuning.MoveSpeed);
  InertiaSpeedSlider->SetValue(tuning.MoveInertia);
  InertiaMultiplierSlider->SetValue(tuning.InertiaMultiplier);
  InertiaDecayRateSlider->SetValue(tuning.InertiaDecayRate);
}

void ButtonSettings::Execute() { Resolve<windows::IWindowsService>().OpenInCurrentLayer<WindowSettings>(); }

}  // namespace game::camera
