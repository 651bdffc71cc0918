/*
 * Tests the settings window as a player uses it: opened by its button in a lobby scene, changed by
 * taps and sliders, and closed again. SetUp installs the core, window and lobby camera services
 * and loads a scene that holds little more than that button. Slider values stay in the window
 * until it closes, and only then reach the CameraTuning that Tuning reads. The sound switches and
 * the mail button are checked through the toggle settings and the device port.
 */
#include "game/camera/settings/window_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings/local_toggle_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/camera/camera_move.h"
#include "game/camera/components.h"
#include "game/camera/installers.h"
#include "support/assets/assets_rig.h"
#include "support/core/core_services.h"
#include "support/windows/window_services.h"

namespace game::camera {
namespace {

using support::WindowNode;

class SettingsWindow : public testing::Test {
 protected:
  void SetUp() override {
    support::InstallCore<>(rig);
    support::InstallWindows(rig);
    RegisterComponents(rig.Engine().Components());
    rig.Engine().Start();
    rig.LoadScene(R"({"children": [
      {"name": "Main", "components": {"Camera": {"Size": 10, "Background": "#4A6B3A"}}},
      {"layer": "UI", "components": {"Canvas": {"Camera": "Main"}},
       "children": [{"name": "Settings", "template": "kit/ButtonSettings"}]}]})",
                  [this](runtime::Container& scene) {
                    // The scene has one camera, so searching by type is enough.
                    scene.Install<CameraInstallerLobby>(*rig.Engine().Scenes().Find<engine::Camera>());
                  });
    rig.Frames();
  }
  void TearDown() override { EXPECT_EQ(rig.log.errors, std::vector<std::string>()); }

  void Open() {
    rig.Tap(*rig.Engine().Scenes().Root().Find("Settings"));
    // The window takes time to open, and its nodes can be looked up only once it has settled. Tap
    // waits in the same way, for a window that is closing.
    support::SettleWindows(rig);
  }
  void Tap(const std::string& node) {
    rig.Tap(WindowNode(rig, node));
    support::SettleWindows(rig);
  }
  const CameraTuning& Tuning() { return rig.Get<ICameraSettings>().Tuning(); }
  bool IsOn(core::LocalSettingType type) {
    return rig.Get<core::ILocalToggleSettingsProvider>().GetReadOnlySetting(type).Value();
  }
  bool Shows(const std::string& text) {
    // The text must appear exactly once, so a label shown by two rows fails as well as a missing
    // one.
    return std::ranges::count(support::ShownTexts(WindowNode(rig, ".")), text) == 1;
  }

  support::AssetsRig rig{{.settings = {.feedbackAddress = "hello@example.com"}}};
};

TEST_F(SettingsWindow, SlidersApplyOnClosingAndResetBringsBackTheDefaults) {
  Open();
  Tap("Close");
  // Opening and closing without a change must not shift a value, for example by passing it through
  // a slider.
  EXPECT_EQ(Tuning(), CameraTuning());

  Open();
  EXPECT_TRUE(Shows("4/10"));
  WindowNode(rig, "InertiaMultiplier/Slider").RequireComponent<engine::Slider>().SetValue(7);
  WindowNode(rig, "InertiaDecayRate/Slider").RequireComponent<engine::Slider>().SetValue(0.9f);
  Tap("Preset");
  EXPECT_TRUE(Shows("7/10"));
  // The sliders and the preset have been used, but nothing applies before the window closes.
  EXPECT_EQ(Tuning(), CameraTuning());
  Tap("Close");
  // The preset raised the first two values from 0.015 and 0.75 and left alone the 7 and 0.9 set by
  // hand.
  EXPECT_EQ(Tuning(), (CameraTuning{0.02f, 1.5f, 2, 7, 0.9f}));

  Open();
  EXPECT_TRUE(Shows("7/10"));
  Tap("Reset");
  Tap("Close");
  EXPECT_EQ(Tuning(), CameraTuning());
}

TEST_F(SettingsWindow, EverySliderShowsItsValueAndThoseTheCameraIgnoresAreFadedAndStill) {
  Open();
  for (const char* label : {"0.015/0.04", "0.75/2", "2/5", "4/10", "0.95/0.99"})
    EXPECT_TRUE(Shows(label)) << label;

  // The expectation follows the constant that the camera code itself uses, so the two drag rows
  // may be live or faded, depending on its value.
  const bool dragActs = CameraMoveInstaller::kReadsDragTuning;
  for (auto [row, acts] : {std::pair{"Zoom", true},
                           {"MoveSpeed", dragActs},
                           {"MoveInertia", dragActs},
                           {"InertiaMultiplier", true},
                           {"InertiaDecayRate", true}}) {
    const auto* group = WindowNode(rig, row).GetComponent<engine::CanvasGroup>();
    // A row without a CanvasGroup can't be faded, so it counts as fully opaque.
    EXPECT_EQ(group ? group->Alpha() : 1, acts ? 1 : 0.5f) << row;

    const engine::Node& slider = WindowNode(rig, std::string(row) + "/Slider");
    const float before = slider.RequireComponent<engine::Slider>().Value();
    // Near the right end of the track, away from the knob.
    const engine::Bounds shown = rig.Engine().WorldToScreen(slider).value().Box(slider.Rect().WorldBounds());
    // The tap would move a live slider, as no default lies that far right. A slider that the
    // camera ignores must keep its value, so looking faded is not enough.
    rig.Tap({shown.max.x - 60, shown.Center().y});
    EXPECT_EQ(slider.RequireComponent<engine::Slider>().Value() != before, acts) << row;
  }
}

TEST_F(SettingsWindow, SwitchesSoundAndMusicApartAndOpensTheMail) {
  using enum core::LocalSettingType;
  Open();
  Tap("Music/Toggle");
  // Music is switched off first while Sound stays on, which shows that the two don't share a
  // setting.
  EXPECT_TRUE(IsOn(Sound));
  EXPECT_FALSE(IsOn(Music));
  Tap("Sound/Toggle");
  EXPECT_FALSE(IsOn(Sound));

  Tap("Feedback");
  // ASSERT stops the test here, since the next line reads the first element.
  ASSERT_EQ(rig.ports.device.openedUrls.size(), 1u);
  // Only the beginning is compared, which leaves the rest of the link free to vary.
  EXPECT_TRUE(rig.ports.device.openedUrls[0].starts_with("mailto:hello@example.com"));
}

TEST_F(SettingsWindow, FitsEveryScreen) {
  Open();
  for (const engine::Vec2 size : support::kScreenSizes) {
    rig.Engine().GetScreen().size = size;
    // The window stays open while the screen changes, so it must lay itself out again within these
    // frames.
    rig.Frames(2);
    EXPECT_EQ(support::LayoutFaults(rig, WindowNode(rig, ".")), std::vector<std::string>()) << size.x;
  }
}

}  // namespace
}  // namespace game::camera
