#pragma once

#include "core/settings/local_toggle_settings.h"
#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace core {

/// Lets the `Toggle` on its node show and change one local setting.
class LocalToggleSettingView final : public engine::Component {
 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  void Show(bool isOn);

  engine::Injected<ILocalToggleSettingsProvider> _settings{this};
  LocalSettingType _settingType = LocalSettingType::Sound;
  /// Either may be left out, as when the toggle's own look is enough.
  runtime::Ref<engine::Node> _onObject;
  runtime::Ref<engine::Node> _offObject;
};

}  // namespace core
