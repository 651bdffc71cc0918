/*
 * Checks on/off settings that are kept together as one JSON text under a single preferences key.
 * The fixture opens a preferences file in a temporary folder and lends it to the rig, so Launch
 * can start the game anew and read what an earlier run stored. The tests change settings through
 * the provider or by tapping a toggle, then compare values, subscriber calls and stored text. The
 * full-disk test uses the rig's own preferences port instead.
 */
#include <gmock/gmock.h>

#include "core/settings/local_toggle_settings.h"
#include "platform/preferences_file.h"
#include "support/core/core_services.h"

namespace core {
namespace {

using namespace testing;
using enum LocalSettingType;

constexpr const char* kKey = "PlayerLocalToggleSettings";

class LocalSettings : public Test {
 protected:
  ILocalToggleSettingsProvider& Launch() {
    rig.Restart();
    support::InstallCore(rig);
    rig.Engine().Start();
    return rig.Get<ILocalToggleSettingsProvider>();
  }

  support::TempFolder folder;
  std::unique_ptr<engine::IPreferences> preferences =
      platform::OpenPreferences(folder.Path() / "preferences.db");
  // Holds a plain pointer to preferences, whose file lies in folder. Members are destroyed in
  // reverse order, so the rig goes first and the folder last.
  support::EngineRig rig{{.preferences = preferences.get()}};
};

TEST_F(LocalSettings, AreOnAtFirstAndStoredAtOnceInTheOrderOfFirstUse) {
  ILocalToggleSettingsProvider& settings = Launch();
  // Launching alone has already stored an empty map, before a setting is asked for.
  EXPECT_EQ(preferences->GetString(kKey), R"({"_settingsByType":{}})");
  std::vector<bool> music;
  const auto& setting = settings.GetReadOnlySetting(Music);
  setting.Subscribe(rig.Project().Tasks(), [&](bool on) { music.push_back(on); });
  // Reading Sound is enough to store it. Later changes do not move an entry: Music is changed last
  // but stays first in the text.
  settings.GetReadOnlySetting(Sound);
  settings.ChangeSetting(Haptic, false);
  for (const bool on : {true, false, false}) settings.ChangeSetting(Music, on);

  // Setting true, false and false on a setting that starts on reports true and false once each: an
  // unchanged value is not reported again.
  EXPECT_THAT(music, ElementsAre(true, false));
  EXPECT_EQ(&settings.GetReadOnlySetting(Music), &setting);
  EXPECT_EQ(preferences->GetString(kKey), R"({"_settingsByType":{"Music":{"Value":false,"HasValue":true},)"
                                          R"("Sound":{"Value":true,"HasValue":true},)"
                                          R"("Haptic":{"Value":false,"HasValue":true}}})");
  EXPECT_FALSE(Launch().GetReadOnlySetting(Music).Value());
}

TEST_F(LocalSettings, FallBackToOnWhenTheStoredTextIsOfNoUse) {
  // The first text keys Music by its number, and its Value counts although HasValue is false. In
  // the third, Music's false is not used and the default wins.
  const std::pair<const char*, bool> cases[] = {
      {R"({"_settingsByType":{"1":{"Value":false,"HasValue":false}}})", false},
      {R"({"_settingsByType":null})", true},
      {R"({"_settingsByType":{"Music":{"Value":false},"Sound":7}})", true},
      {"{cut sho", true},
  };
  for (const auto& [text, isOn] : cases) {
    preferences->SetString(kKey, text);
    EXPECT_EQ(Launch().GetReadOnlySetting(Music).Value(), isOn) << text;
  }
  EXPECT_THAT(rig.log.errors, SizeIs(2));
}

TEST(LocalSettingsOnAFullDisk, StillChangeForThisRun) {
  support::EngineRig rig;
  support::InstallCore(rig);
  auto& settings = rig.Get<ILocalToggleSettingsProvider>();
  // Set after the provider is resolved, so anything stored while it is made succeeds and the one
  // error comes from the change.
  rig.ports.preferences.failWrites = true;
  settings.ChangeSetting(Sound, false);
  EXPECT_FALSE(settings.GetReadOnlySetting(Sound).Value());
  EXPECT_THAT(rig.log.errors, SizeIs(1));
}

TEST_F(LocalSettings, AToggleShowsItsSettingAndChangesIt) {
  Launch().ChangeSetting(Music, false);
  // The node's own IsOn is true while the setting is off, so showing Off proves that the setting
  // wins.
  const engine::Node& toggle = rig.Spawn(R"({"layer": "UI", "components": {"Canvas": {}}, "children": [
      {"name": "Music", "rect": {}, "children": [{"name": "On"}, {"name": "Off"}], "components": {
        "Image": {}, "Toggle": {"IsOn": true},
        "LocalToggleSettingView": {"_settingType": "Music", "_onObject": "On", "_offObject": "Off"}}}]})")
                                   .Child(0);
  const auto shown = [&] { return std::pair(toggle.Find("On")->IsActive(), toggle.Find("Off")->IsActive()); };
  EXPECT_EQ(shown(), std::pair(false, true));
  rig.Tap(toggle);
  EXPECT_EQ(shown(), std::pair(true, false));
  // The value is read in a new run, so the tap must have reached the preferences and not just the
  // view.
  EXPECT_TRUE(Launch().GetReadOnlySetting(Music).Value());
}

}  // namespace
}  // namespace core
