/*
 * Drives the scene camera with fingers, a mouse wheel and forced moves, and checks its position
 * and size. Load builds a scene with a map, an item on it and a HUD, and installs the camera
 * services on it. The tests then act through the rig's pointer input or the camera interfaces and
 * let frames pass. The numbers follow from the scene: a 1080 by 1920 screen, a map of 20.48 by
 * 36.92 units and a starting size of 10, which is half the height of the view.
 */
#include <gtest/gtest.h>

#include "core/components.h"
#include "game/camera/camera_clamp.h"
#include "game/camera/camera_move.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/components.h"
#include "game/camera/hud_facade.h"
#include "game/camera/installers.h"
#include "support/engine/engine_rig.h"
#include "support/runtime/started.h"

namespace game::camera {
namespace {

using engine::Vec2;

// Shows which node received a press, so a test can tell the item from the map beneath it.
struct PressCounter final : engine::Component, engine::IPointerDownHandler {
  void OnPointerDown(const engine::PointerEvent&) override { ++presses; }
  int presses = 0;
};

// At size 10 a world unit is 96 pixels. The bottom panel and the cut-out cover 360 of the 1920.
constexpr const char* kScene = R"({"children": [
  {"name": "Main", "components": {"Camera": {"Size": 10, "Layers": ["Default"]}}},
  {"name": "HudCamera", "components": {"Camera": {"Size": 7, "Depth": 1, "Layers": ["UI"]}}},
  {"name": "Map", "components": {"BoxCollider": {"Size": [20.48, 36.92]}, "TouchProviderView": {}, "PressCounter": {}},
   "children": [{"name": "Item", "position": [2, 2], "components": {"BoxCollider": {}, "PressCounter": {}}}]},
  {"name": "Hud", "layer": "UI", "rect": {}, "components": {
     "Canvas": {"Camera": "HudCamera"},
     "HudFacade": {"SafeAreaSelf": "Safe", "SafeArea": "Safe", "TopPanel": "Top", "BottomPanel": "Bottom", "RootCanvasRectangle": "."}},
   "children": [{"name": "Safe", "rect": {"anchor": "stretch"}, "components": {"SafeArea": {}}, "children": [
     {"name": "Top", "scale": 2, "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [500, 60], "position": [0, -20]}},
     {"name": "Bottom", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [1080, 300]}, "components": {"Image": {}}}]}]}]})";
constexpr Vec2 kMiddle{540, 960};

class SceneCamera : public testing::Test {
 protected:
  void Load(bool hasMouse = true) {
    rig.ports.device.hasMouse = hasMouse;
    // The insets are set before the scene loads, so the safe area and the HUD heights start out
    // with them.
    rig.Engine().GetScreen().unsafeLow = {0, 60};
    rig.Engine().GetScreen().unsafeHigh = {0, 100};
    core::RegisterComponents(rig.Engine().Components());
    RegisterComponents(rig.Engine().Components());
    rig.Engine().Components().Add<PressCounter>();
    rig.LoadScene(kScene, [this](runtime::Container& scene) {
      scene.Install<CameraInstaller>(Get<engine::Camera>("Main"), Get<engine::Camera>("HudCamera"));
      scene.BindInstance(Get<HudFacade>("Hud"));
    });
    rig.Get<ICameraZoom>().UserZoomed().Subscribe(rig.Project().Tasks(), [this] { ++userZooms; });
    // Lets the layout and the camera limits settle before a test measures anything.
    rig.Seconds(0.2);
  }
  // An error logged at any point fails the test, also when the camera ended up in the right place.
  void TearDown() override { EXPECT_EQ(rig.log.errors, std::vector<std::string>()); }

  template <class T>
  T& Get(std::string_view node) {
    // The node must exist, as the result of Find is used unchecked.
    return rig.Engine().Scenes().Root().Find(node)->RequireComponent<T>();
  }
  Vec2 Position() { return Get<engine::Camera>("Main").GetNode().Position(); }
  float Size() { return Get<engine::Camera>("Main").OrthographicSize(); }
  void ExpectAt(Vec2 expected) {
    EXPECT_NEAR(Position().x, expected.x, 0.002);
    EXPECT_NEAR(Position().y, expected.y, 0.002);
  }
  /// The finger rests before it lifts, so there is no glide.
  void Drag(Vec2 from, Vec2 by) {
    rig.Press(from);
    rig.Move(from + by);
    // This pause is what keeps Release from starting a glide; Fling leaves it out.
    rig.Seconds(0.3);
    rig.Release(from + by);
    rig.Seconds(0.3);
  }
  /// Upwards, at 1000 pixels a second.
  void Fling() {
    Vec2 finger = kMiddle;
    rig.Press(finger);
    // Six frames of 1000/60 pixels make 100 pixels in a tenth of a second.
    for (int frame = 0; frame < 6; ++frame) rig.Move(finger += Vec2(0, 1000.f / 60));
    rig.Release(finger);
  }
  // The result lets a test ask whether the task is done and whether it failed. The task itself
  // belongs to the project's scope.
  support::Started<> Run(runtime::Task<> task) { return {rig.Project().Tasks(), std::move(task)}; }

  support::EngineRig rig;
  int userZooms = 0;
};

TEST_F(SceneCamera, TheLimitsFollowTheScreenAndTheHud) {
  Load();
  const auto& hud = rig.Get<IHudPanelsPercentageProvider>();
  // The cut-out of 60 and the panel of 300 make 360 of 1920, which is 0.1875. At the top the panel
  // counts with its scale: 100 + 60 * 2 + 20.
  EXPECT_NEAR(hud.BottomHudPanelWithUnsafeAreaHeightPercentage(), 0.1875, 1e-5);
  EXPECT_NEAR(hud.TopHudPanelWithUnsafeAreaHeightPercentage(), (100 + 120 + 20) / 1920., 1e-5);
  // The width decides here: half the map, 10.24, divided by the aspect 0.5625 gives 18.2044. The
  // height would allow more, 18.46 / (1 - 0.1875), or about 22.7.
  EXPECT_NEAR(rig.Get<ICameraZoom>().MaxCameraSize(), 18.2044, 1e-3);

  // At size 10 the view reaches 5.625 sideways and 10 up and down. That leaves 10.24 - 5.625 =
  // 4.615 and 18.46 - 10 = 8.46. Downwards the camera may go 3.75 further, 0.1875 of the 20 units
  // of height, so that the map's end can rise above the bottom panel.
  for (auto [target, nearest] :
       {std::pair{Vec2(99), Vec2(4.615f, 8.46f)}, {Vec2(-99), Vec2(-4.615f, -12.21f)}}) {
    EXPECT_TRUE(Run(rig.Get<ICameraMove>().ForceMove(target, 0)).IsDone());
    ExpectAt(nearest);
  }

  // These bounds are smaller than the view, so both sides can't hold. The low one wins: x is 0 +
  // 5.625 and y is 0 + 10 - 3.75.
  rig.Get<ICameraClamp>().SetBounds({Vec2(0), Vec2(2)});
  rig.Frames();
  ExpectAt({5.625f, 6.25f});

  // Assigning a whole new screen also clears the insets, so only the panel's 300 pixels count. On
  // this narrow screen the height becomes the tighter limit, about 20.8 against 25.6 for the
  // width.
  rig.Engine().GetScreen() = {.size = {1080, 2700}};
  rig.Frames(2);
  EXPECT_NEAR(rig.Get<ICameraZoom>().MaxCameraSize(), 18.46 / (1 - 300 / 2700.), 1e-3);
}

TEST_F(SceneCamera, ThePictureFollowsAFingerOnTheMapOrOnAnItemButNotOnTheHud) {
  Load();
  // Starts at y 200, on the bottom panel, which covers 60 to 360.
  Drag({540, 200}, {96, 300});
  ExpectAt({0, 0});

  // 96 pixels are one unit, and the camera goes against the finger: 1 to the right and 2 down give
  // (-1, 2).
  Drag(rig.ScreenPointOf(Get<PressCounter>("Item").GetNode()), {96, -192});
  ExpectAt({-1, 2});
  EXPECT_EQ(Get<PressCounter>("Item").presses, 1);
  // The item took the press, so the map's handler never ran, and still the picture moved.
  EXPECT_EQ(Get<PressCounter>("Map").presses, 0);

  Drag(kMiddle, {-96, 0});
  ExpectAt({0, 2});
  EXPECT_FALSE(rig.Get<IMapIsTouchedProvider>().IsMapTouched());
}

TEST_F(SceneCamera, AFlingGlidesOnUntilItFadesOrIsCaught) {
  Load();
  Fling();
  // The glide of one frame: the finger's 1000/60 pixels times the factors, about 0.133 units.
  // Release has already run one such step, so it is added back to find where the finger let go.
  const float firstStep = 1000.f / 60 * 4 * 0.002f;
  const Vec2 released = Position() + Vec2(0, firstStep);
  rig.Seconds(5);
  // Each step is 0.95 of the one before, so together they come to 0.133 / (1 - 0.95) = 2.667.
  ExpectAt(released - Vec2(0, 2.667f));

  Fling();
  rig.Press(kMiddle);
  const Vec2 caught = Position();
  rig.Release(kMiddle);
  rig.Seconds(1);
  ExpectAt(caught);

  Fling();
  rig.Get<ICameraMove>().SetLocked(true);
  // Read right after locking: the glide must stop there, and the drag that follows must change
  // nothing.
  const Vec2 locked = Position();
  Drag(kMiddle, {0, 300});
  ExpectAt(locked);
}

TEST_F(SceneCamera, AFingerThatWentDownWhileLockedDoesNotMakeThePictureJump) {
  Load();
  Drag(kMiddle, {96, 0});
  rig.Get<ICameraMove>().SetLocked(true);
  // This finger is far from where the last drag ended. After unlocking, that distance must not be
  // taken for a movement.
  rig.Press({100, 1500});
  rig.Get<ICameraMove>().SetLocked(false);
  rig.Seconds(0.3);
  ExpectAt({-1, 0});
}

TEST_F(SceneCamera, APinchZoomsAndTheFingerThatStaysNeitherJumpsNorFlings) {
  Load(false);
  rig.Press({400, 960}, 0);
  rig.Press({600, 960}, 1);
  rig.Frames();
  EXPECT_EQ(userZooms, 0);
  rig.Move({700, 960}, 1);
  // The fingers moved 100 pixels apart, at 0.015 a pixel, so 10 becomes 8.5. The next 370 pixels
  // would lead to 2.95, but 5 is the smallest size, and 10 / 5 gives the factor 2.
  EXPECT_FLOAT_EQ(Size(), 8.5f);
  EXPECT_EQ(userZooms, 1);
  rig.Move({1070, 960}, 1);
  EXPECT_FLOAT_EQ(Size(), 5);
  EXPECT_FLOAT_EQ(rig.Get<ICameraZoom>().CurrentZoomFactor(), 2);

  rig.Release({400, 960}, 0);
  // One pixel at size 5 is about 0.005 units, inside the tolerance below. Anything larger would be
  // a jump or a glide.
  rig.Move({1069, 960}, 1);
  rig.Release({1069, 960}, 1);
  rig.Seconds(1);
  EXPECT_LT(glm::length(Position()), 0.01f);
}

TEST_F(SceneCamera, TheWheelZoomsGraduallyUnlessLocked) {
  Load();
  rig.Engine().GetInput().Wheel(0.1f);
  rig.Frames();
  // The first frame covers 0.05 of the 0.3 that this turn of the wheel is worth.
  EXPECT_NEAR(Size(), 9.95, 1e-3);
  rig.Seconds(2);
  EXPECT_NEAR(Size(), 9.7, 1e-3);

  rig.Get<ICameraZoom>().SetLocked(true);
  rig.Engine().GetInput().Wheel(1);
  rig.Seconds(1);
  EXPECT_NEAR(Size(), 9.7, 1e-3);
  // The gradual zoom took many frames but counts as one, and the locked wheel adds none.
  EXPECT_EQ(userZooms, 1);

  // Works while zooming is locked, and at once.
  rig.Get<ICameraZoom>().ResetZoom();
  EXPECT_FLOAT_EQ(Size(), 10);
}

TEST_F(SceneCamera, AForcedZoomMayPassTheLimitOnlyWhileItRuns) {
  Load();
  const auto zooming = Run(rig.Get<ICameraZoom>().ForceZoomToTarget(30, 1));
  rig.Seconds(0.5);
  // Halfway from 10 to 30 is 20, already past the limit of 18.2044, to which the size returns at
  // the end.
  EXPECT_NEAR(Size(), 20, 0.01);
  rig.Seconds(0.6);
  EXPECT_TRUE(zooming.IsDone());
  EXPECT_NEAR(Size(), 18.2044, 1e-3);
}

TEST_F(SceneCamera, ThePlayerHasTheCameraBackAfterAForcedMoveHoweverItEnds) {
  Load();
  runtime::CancellationTokenSource source;
  const auto moving = Run(rig.Get<ICameraMove>().ForceMove({0, 4}, 1, source.Token()));
  rig.Press(kMiddle);
  rig.Move(kMiddle + Vec2(200, 0));
  rig.Release(kMiddle + Vec2(200, 0));
  // With the three frames of the press, move and release this makes 30, half of the second. The
  // camera is then halfway to 4, and the finger has had no effect.
  rig.Frames(27);
  source.Cancel();
  rig.Frames();
  EXPECT_TRUE(moving.IsDone());
  // Cancelling ends the task normally, so a caller sees no error and the camera stays where it got
  // to.
  EXPECT_FALSE(moving.Error());
  ExpectAt({0, 2});

  // Nobody waits for this one.
  Run(rig.Get<ICameraMove>().ForceMove({0, 99}, 0.5f));
  rig.Seconds(0.6);
  Drag(kMiddle, {96, 0});
  // The target 99 was cut to the limit 8.46, and the drag moves the camera again.
  ExpectAt({-1, 8.46f});
}

}  // namespace
}  // namespace game::camera
