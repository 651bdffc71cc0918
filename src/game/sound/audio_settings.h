/*
 * Brings the sound settings together for the audio code. The switches belong to the core toggle
 * settings and are only passed on, while the music volume lives in this object.
 */
#pragma once

#include "core/settings/local_toggle_settings.h"
#include "runtime/reactive_property.h"

namespace game::sound {

class IAudioSettings {
 public:
  virtual ~IAudioSettings() = default;
  // Writable, unlike the switches: whoever sets it reaches its subscribers directly.
  virtual runtime::ReactiveProperty<float>& AmbientVolume() = 0;
  /// The player's Music and Sound switches.
  virtual const runtime::ReactiveProperty<bool>& IsAmbientOn() const = 0;
  virtual const runtime::ReactiveProperty<bool>& IsSoundOn() const = 0;
};

class AudioSettings final : public IAudioSettings {
 public:
  explicit AudioSettings(core::ILocalToggleSettingsProvider& switches) : _switches(switches) {}

  runtime::ReactiveProperty<float>& AmbientVolume() override { return _ambientVolume; }
  // Asks the provider on each call and keeps no copy that could fall behind.
  const runtime::ReactiveProperty<bool>& IsAmbientOn() const override {
    return _switches.GetReadOnlySetting(core::LocalSettingType::Music);
  }
  const runtime::ReactiveProperty<bool>& IsSoundOn() const override {
    return _switches.GetReadOnlySetting(core::LocalSettingType::Sound);
  }

 private:
  // A new object starts from this volume; nothing here stores a changed one.
  static constexpr float kInitialAmbientVolume = 0.7f;

  core::ILocalToggleSettingsProvider& _switches;
  runtime::ReactiveProperty<float> _ambientVolume{kInitialAmbientVolume};
};

}  // namespace game::sound
