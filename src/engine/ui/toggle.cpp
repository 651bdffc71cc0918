/*
 * Holds one on/off state: SetOn shows the node for it and then tells subscribers, and does neither
 * when the state is unchanged.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/settings.h"

namespace engine {

void Toggle::Describe(Settings& setting) {
  Pressable::Describe(setting);
  setting("IsOn", _isOn);
  setting("On", _on);
  setting("Off", _off);
}

void Toggle::SetOn(bool on) {
  if (on == std::exchange(_isOn, on)) return;
  RefreshLook();
  _changes.Emit(on);
}

void Toggle::RefreshLook() {
  if (_on) _on->SetActive(_isOn);
  if (_off) _off->SetActive(!_isOn);
}

}  // namespace engine
