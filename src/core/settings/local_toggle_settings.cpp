#include "core/settings/local_toggle_settings.h"

#include <tsl/ordered_map.h>

#include "engine/ports/preferences.h"
#include "runtime/container.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

constexpr const char* PlayerSettingsKey = "PlayerLocalToggleSettings";

class PlayerLocalToggleSettings {
 public:
  bool TryAddDefaultValue(LocalSettingType type, bool defaultValue) {
    return _settingsByType.try_emplace(type, defaultValue).second;
  }
  ReactiveProperty<bool>& GetSetting(LocalSettingType type, bool defaultValue) {
    TryAddDefaultValue(type, defaultValue);
    return _settingsByType.at(type);
  }
  void SetValue(LocalSettingType type, bool value) { GetSetting(type, value).Set(value); }

  void Describe(auto& member) { member("_settingsByType", _settingsByType); }

 private:
  /// In the order of first use. Entries stay where they are when others are added.
  tsl::ordered_map<LocalSettingType, ReactiveProperty<bool>> _settingsByType;
};

class LocalToggleSettingsProvider final : public ILocalToggleSettingsProvider {
 public:
  explicit LocalToggleSettingsProvider(engine::IPreferences& preferences) : _preferences(preferences) {
    try {
      const std::string text = preferences.GetString(PlayerSettingsKey).value_or("");
      if (text.empty())
        Store();
      else
        _settings = FromJson<PlayerLocalToggleSettings>(text, PlayerSettingsKey);
    } catch (const std::exception& error) {
      LogError("The local settings cannot be read and are back at their defaults: {}", error.what());
    }
  }

  const ReactiveProperty<bool>& GetReadOnlySetting(LocalSettingType settingType) override {
    if (_settings.TryAddDefaultValue(settingType, true)) Store();
    return _settings.GetSetting(settingType, true);
  }

  void ChangeSetting(LocalSettingType settingType, bool newValue) override {
    _settings.SetValue(settingType, newValue);
    Store();
  }

 private:
  void Store() {
    try {
      _preferences.SetString(PlayerSettingsKey, ToJson(_settings));
    } catch (const std::exception& error) {
      LogError("The local settings could not be stored: {}", error.what());
    }
  }

  engine::IPreferences& _preferences;
  PlayerLocalToggleSettings _settings;
};

}  // namespace

void LocalSettingsInstaller::InstallBindings(Container& container) {
  container.Bind<LocalToggleSettingsProvider, ILocalToggleSettingsProvider>();
}

}  // namespace core
