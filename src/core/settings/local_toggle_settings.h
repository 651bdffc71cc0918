#pragma once

#include <array>

#include "runtime/enum_names.h"
#include "runtime/reactive_property.h"

namespace runtime {
class Container;
}

namespace core {

enum class LocalSettingType { Sound, Music, Haptic };

constexpr auto EnumNames(LocalSettingType) {
  using enum LocalSettingType;
  return std::to_array<runtime::EnumName<LocalSettingType>>(
      {{Sound, "Sound"}, {Music, "Music"}, {Haptic, "Haptic"}});
}

/// The switches that belong to the device rather than to the player's progress. Each is on until it is
/// turned off, and every change is stored at once.
class ILocalToggleSettingsProvider {
 public:
  virtual ~ILocalToggleSettingsProvider() = default;
  /// The same object on every call; it lives as long as the provider.
  virtual const runtime::ReactiveProperty<bool>& GetReadOnlySetting(LocalSettingType settingType) = 0;
  virtual void ChangeSetting(LocalSettingType settingType, bool newValue) = 0;
};

struct LocalSettingsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace core
