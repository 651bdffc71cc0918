/*
 * Runs the engine in a real window on a virtual display and checks picture, input and main loop
 * from outside. RealWindow owns the display, the window and the engine; its tests send input
 * through xdotool or as SDL events and play frames until the effect shows. Pictures are compared
 * with those of an engine that has no window. The last test leaves the frames to Desktop::Run and
 * acts from a second thread.
 */
#include "platform/desktop.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "build_paths.h"
#include "support/engine/engine_rig.h"
#include "support/platform/pump_until.h"
#include "support/platform/sample_scene.h"
#include "support/platform/screenshot.h"
#include "support/platform/virtual_display.h"

namespace platform {
namespace {

using namespace engine;
using support::PixelOf;

constexpr glm::ivec2 kWindowSize{540, 960};
/// The middle of the sample scene's button in a window of that size.
constexpr glm::ivec2 kButton{170, 860};

/// The share of `expected`'s pixels that look different in `shown`, where its picture starts at `left`.
double Mismatch(const Pixels& shown, int left, const Pixels& expected) {
  int different = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const Rgba a = PixelOf(shown, left + x, y);
      const Rgba b = PixelOf(expected, x, y);
      // A pixel counts as different if its worst channel is off by more than 12, so slight
      // differences in drawing are let through.
      different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 12;
    }
  }
  return static_cast<double>(different) / (expected.width * expected.height);
}

Pixels HeadlessPicture(glm::ivec2 size) {
  support::EngineRig rig;
  rig.Engine().GetScreen().size = size;
  support::StartSampleScene(rig.Engine());
  rig.Frames();
  return playtest::TakePicture(rig.Engine());
}

class RealWindow : public testing::Test {
 protected:
  RealWindow() {
    window = display.AwaitWindow();
    // Events are read once before the scene starts, so that the engine has heard from the window
    // by then.
    desktop.GetWindow().ReadEvents(engine);
    support::StartSampleScene(engine);
  }

  void Frame() {
    desktop.GetWindow().ReadEvents(engine);
    engine.Step(1.0 / 60);
    desktop.GetWindow().Draw(engine.Draw());
    desktop.GetWindow().Present();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  bool PlayUntil(const std::function<bool()>& done) {
    return support::PumpUntil([this] { Frame(); }, done);
  }
  bool Shows(const Pixels& expected, int left = 0) {
    return PlayUntil([&] {
      // Fewer than one pixel in a thousand may differ: of the 518,400 at 540 by 960, at most 518.
      return Mismatch(display.Grab({left + expected.width, expected.height}), left, expected) < 0.001;
    });
  }
  void Resize(int width, int height) {
    display.Xdotool({"windowsize", window, std::to_string(width), std::to_string(height)});
    // Waits for the height alone, since the engine's width is not the window's when there are
    // bars.
    ASSERT_TRUE(PlayUntil([&] { return engine.GetScreen().size.y == static_cast<float>(height); }));
  }
  int Taps() { return desktop.GetPorts().preferences.GetInt("Taps").value_or(0); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    Push({.tfinger = {.type = type, .touchId = 77, .fingerId = finger, .x = x, .y = y}});
  }

  // The order of the members matters: the display has to exist before Desktop opens a window on
  // it, and the engine uses the ports of desktop, so it comes last of the three and goes first.
  support::VirtualDisplay display;
  support::TempFolder data;
  AppSettings settings{.contentDir = kBuiltContentDir, .dataDir = data.Path()};
  Desktop desktop{settings, kWindowSize};
  Engine engine{desktop.GetPorts(), settings};
  std::string window;
};

TEST_F(RealWindow, ShowsWhatPlaytestShowsAlsoBetweenBarsAndAfterADeviceReset) {
  EXPECT_TRUE(Shows(HeadlessPicture(kWindowSize)));

  Push({.type = SDL_RENDER_DEVICE_RESET});
  Resize(1000, 640);
  // At a height of 640 the picture is 360 wide, and (1000 - 360) / 2 = 320 is left for each bar.
  // Columns 319 and 680 below are the bars' innermost ones.
  EXPECT_TRUE(Shows(HeadlessPicture({360, 640}), 320));
  const Pixels wide = display.Grab({1000, 640});
  for (int y = 0; y < wide.height; ++y)
    for (const int x : {319, 680})
      ASSERT_EQ(PixelOf(wide, x, y).g, PixelOf(wide, 0, 0).g) << "a prop is on a bar";
}

TEST_F(RealWindow, APageWithGarbledPixelsIsLoggedOnceAndTheGameGoesOn) {
  std::string bytes = data.Read(settings.contentDir / "atlases/ui.pixels");
  // Flips a single bit in the middle of the page, so its size stays right and only the content is
  // wrong.
  bytes[bytes.size() / 2] ^= 0x10;
  const support::LogCapture log;
  const auto page = desktop.GetPorts().textures.Load(data.Write("garbled.pixels", bytes));
  EXPECT_TRUE(PlayUntil([&] { return !log.errors.empty(); }));
  Frames(3);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("garbled.pixels")));
}

TEST_F(RealWindow, MouseWheelAndEscapeArriveAlsoAfterAResize) {
  display.Click(kButton);
  EXPECT_TRUE(PlayUntil([&] { return Taps() == 1; }));

  Resize(1000, 480);
  // At a height of 480 the picture is half as large, 270 wide, and starts at (1000 - 270) / 2 =
  // 365. The button is then at 365 + 85 = 450 and 430.
  display.Click(glm::ivec2(365, 0) + kButton / 2);
  EXPECT_TRUE(PlayUntil([&] { return Taps() == 2; }));

  display.Xdotool({"click", "4"});
  EXPECT_TRUE(PlayUntil([&] { return engine.GetInput().WheelAxis() > 0; }));
  display.Xdotool({"windowfocus", "--sync", window, "key", "Escape"});
  EXPECT_TRUE(PlayUntil([&] { return engine.GetInput().WasBackPressed(); }));
}

TEST_F(RealWindow, AFingerCountsOnceAndTakesOverFromTheMouse) {
  Resize(1000, 480);
  const IDevice& device = desktop.GetPorts().device;
  const Vec2 button = Vec2(glm::ivec2(365, 0) + kButton / 2);
  PushFinger(SDL_FINGERDOWN, -1, button.x / 1000, button.y / 480);
  // SDL also reports a touch as a mouse event under this id. It must neither count as a second
  // touch nor make the device look as if it had a mouse.
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .which = SDL_TOUCH_MOUSEID,
                   .button = SDL_BUTTON_LEFT,
                   .x = 500,
                   .y = 99}});
  PushFinger(SDL_FINGERDOWN, 5, .1f, .5f);  // on a bar
  Frames(3);
  EXPECT_EQ(engine.GetInput().Touches().size(), 1u);
  EXPECT_FALSE(device.HasMouse());

  // An id beyond 32 bits has to stay distinct, and its release must find the same finger again.
  PushFinger(SDL_FINGERDOWN, 1LL << 40, .5f, .5f);
  Frames(1);
  EXPECT_EQ(engine.GetInput().Touches().size(), 2u);
  PushFinger(SDL_FINGERUP, -1, button.x / 1000, button.y / 480);
  PushFinger(SDL_FINGERUP, 1LL << 40, .5f, .5f);
  Frames(2);
  EXPECT_EQ(Taps(), 1);
  EXPECT_FALSE(engine.GetInput().IsPrimaryHeld());

  display.Click({500, 240});
  EXPECT_TRUE(PlayUntil([&] { return device.HasMouse(); }));
}

TEST_F(RealWindow, StandsStillWhileMinimisedAndEndsOnASignal) {
  // Atomic, because Run changes them on this thread while the player thread reads them.
  std::atomic<int> frames = 0;
  std::atomic<bool> focused = true;
  const auto counting = engine.Clock().EveryFrame([&] { ++frames; });
  const auto watching = engine.FocusChanged().Subscribe([&](bool now) { focused = now; });
  const auto await = [](const std::function<bool()>& done) { EXPECT_TRUE(support::PumpUntil([] {}, done)); };

  const std::jthread player([&] {
    await([&] { return frames > 0; });
    display.Xdotool({"windowunmap", "--sync", window});
    await([&] { return !focused; });
    const int asleepAt = frames;
    for (int i = 0; i < 20; ++i) display.Click({i, i});
    // One frame may still have been under way when the count was read; the clicks on the hidden
    // window must not cause more.
    EXPECT_LE(frames, asleepAt + 1);
    display.Xdotool({"windowmap", "--sync", window});
    await([&] { return focused && frames > asleepAt + 3; });
    // This is what ends Run. The waits use EXPECT, so the thread gets here even when one of them
    // fails.
    std::raise(SIGTERM);
  });
  desktop.Run(engine);
}

}  // namespace
}  // namespace platform
