#include "core/settings/local_toggle_setting_view.h"

#include "engine/scene/settings.h"
#include "engine/ui/toggle.h"

namespace core {

void LocalToggleSettingView::Describe(engine::Settings& setting) {
  setting("_settingType", _settingType);
  setting("_onObject", _onObject);
  setting("_offObject", _offObject);
}

void LocalToggleSettingView::OnInit() {
  auto& toggle = GetNode().RequireComponent<engine::Toggle>();
  toggle.SetOn(_settings->GetReadOnlySetting(_settingType).Value());
  Show(toggle.IsOn());
  toggle.OnValueChanged().Subscribe(Scope(), [this](bool isOn) {
    _settings->ChangeSetting(_settingType, isOn);
    Show(isOn);
  });
}

void LocalToggleSettingView::Show(bool isOn) {
  if (_onObject) _onObject->SetActive(isOn);
  if (_offObject) _offObject->SetActive(!isOn);
}

}  // namespace core
