/*
 * Runs small scenes through the engine and checks what comes out: the nodes a touch would hit,
 * pointer events, draw batches and animated transforms. The View fixture registers its own
 * components and loads two cameras, then each of its tests spawns nodes from JSON and lets frames
 * pass. Pressable and Draggable write to a list that the fixture binds into the project, so the
 * order of events can be read from one vector. The draw list test needs no engine and asks a
 * DrawList directly.
 */
#include <gmock/gmock.h>

#include "engine/draw/painter.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "support/engine/engine_rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// A plain piece of UI that catches touches.
struct Plate : Visual {
  Bounds LocalBounds() const override { return GetNode().Rect().LocalBounds(); }
  std::optional<Bounds> TouchBounds() const override { return LocalBounds(); }
  void Draw(Painter& painter) const override { painter.Fill(LocalBounds(), Color::White()); }
};

// Finds the list by Resolve at each event, so it works only where a Names has been bound, as View
// does.
struct Pressable : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { Resolve<Names>().emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { Resolve<Names>().emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { Resolve<Names>().emplace_back("click"); }
};

struct Draggable : Component, IDragHandler {
  void OnDrag(const PointerEvent&) override { Resolve<Names>().emplace_back("drag"); }
};

constexpr Vec2 kMiddle{540, 960};

struct View : testing::Test {
  // The components must be registered before a scene names them, and the list bound before a touch
  // arrives. With a Size of 9.6, half the height of the view, the 1920 pixels of the screen make
  // 100 pixels a unit. The camera at x = 100 sees only the UI layer.
  View() {
    rig.Engine().Components().Add<Plate, Pressable, Draggable>();
    rig.Project().BindInstance(events);
    rig.LoadScene(R"({"children": [
        {"name": "hud camera", "position": [100, 0], "components": {"Camera": {"Size": 7, "Depth": 1, "Layers": ["UI"]}}},
        {"name": "camera", "components": {"Camera": {"Size": 9.6, "Layers": ["Default"]}}}]})");
  }
  Names HitsAt(Vec2 point) {
    Names names;
    for (const auto& node : rig.Engine().Raycast(point)) names.push_back(node->Name());
    return names;
  }

  // Declared before the rig, and so destroyed after it, because the project holds on to this list.
  Names events;
  support::EngineRig rig;
};

TEST_F(View, RaycastsListHitsFrontToBackByCameraLayerGroupAndTree) {
  rig.Spawn(R"({"children": [
      {"name": "overlay", "components": {"Canvas": {}, "Plate": {}}},
      {"name": "hud", "position": [100, 0], "layer": "UI", "components": {"BoxCollider": {}}},
      {"name": "high", "components": {"BoxCollider": {}, "SpriteRenderer": {"Order": 1}}},
      {"components": {"DrawOrderGroup": {}}, "children": [
        {"name": "escaped", "components": {"BoxCollider": {}, "DrawOrderGroup": {"Order": 2, "SortAtRoot": true}}},
        {"name": "high in group", "components": {"BoxCollider": {}, "SpriteRenderer": {"Order": 9}}},
        {"name": "low in group", "components": {"BoxCollider": {}}}]},
      {"name": "later", "components": {"BoxCollider": {}}},
      {"name": "hidden", "active": false, "components": {"BoxCollider": {}}},
      {"name": "aside", "position": [0.6, 0], "components": {"BoxCollider": {}}},
      {"name": "ground", "components": {"BoxCollider": {}, "SpriteRenderer": {"DrawLayer": "Background"}}}]})");
  // The overlay canvas comes first, then the camera of greater depth. "escaped" sorts at the root
  // with order 2 and so beats "high" with 1. The 9 of "high in group" counts only inside its
  // group, which as a whole has no order of its own and lies behind "later", the later sibling.
  // The Background layer comes last, and neither the inactive node nor the one 0.6 units aside is
  // hit.
  EXPECT_THAT(HitsAt(kMiddle), ElementsAre("overlay", "hud", "escaped", "high", "later", "high in group",
                                           "low in group", "ground"));
}

TEST_F(View, MasksAndSwitchedOffCanvasesLetTouchesThrough) {
  rig.Spawn(R"({"components": {"Canvas": {}}, "children": [
      {"rect": {"size": [200, 200]}, "components": {"HoleMask": {}},
       "children": [{"name": "darken", "rect": {"size": [5000, 5000]}, "components": {"Plate": {}}}]},
      {"rect": {"size": [20, 20]}, "components": {"RectMask": {}},
       "children": [{"name": "clipped", "rect": {"size": [500, 500]}, "components": {"Plate": {}}}]},
      {"name": "deaf", "rect": {"anchor": "stretch"}, "components": {"Canvas": {"ReceivesTouches": false}, "Plate": {}}}]})");
  EXPECT_THAT(HitsAt(kMiddle), ElementsAre("clipped"));
  // The hole is round: (60, 60) is about 85 pixels from the middle, within the radius of 100, so
  // the touch falls through "darken". (80, 80) is about 113 away and hits it. The small RectMask
  // cuts "clipped" off 10 pixels from the middle, so it is hit in neither place.
  EXPECT_THAT(HitsAt(kMiddle + Vec2(60, 60)), IsEmpty());
  EXPECT_THAT(HitsAt(kMiddle + Vec2(80, 80)), ElementsAre("darken"));
}

TEST_F(View, ACanvasFillsItsCamerasViewAtAnyZoomAndScreenSize) {
  Node& scene =
      rig.Spawn(R"({"children": [{"name": "eye", "position": [3, 4], "components": {"Camera": {"Depth": 2}}},
      {"name": "canvas", "components": {"Canvas": {"Camera": "eye"}, "Plate": {}}}]})");
  // Zoom and screen change after the canvas was spawned, so it has to follow them in the next
  // frame.
  scene.Find("eye")->RequireComponent<Camera>().SetOrthographicSize(8);
  rig.Engine().GetScreen().size = {1536, 2048};
  rig.Frames();
  const RectTransform& canvas = scene.Find("canvas")->Rect();
  // The canvas keeps a height of 1920 units, and the screen's ratio of 1536 / 2048 = 0.75 gives a
  // width of 1440. In the world the view reaches 8 up and 6 to the side of (3, 4), which puts its
  // corner at (9, 12).
  EXPECT_NEAR(canvas.Size().x, 1440, 0.01);
  EXPECT_NEAR(glm::distance(canvas.WorldBounds().max, Vec2(9, 12)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(rig.Engine().Draw().Batches()[0].area.max, Vec2(1536, 2048)), 0, 0.1);
}

TEST_F(View, AClickNeedsPressAndReleaseOnOneObjectAndNoForeignDrag) {
  Node& list = rig.Spawn(
      R"({"components": {"Draggable": {"Enabled": false}}, "children": [{"components": {"Pressable": {}},
      "children": [{"components": {"BoxCollider": {"Size": [2, 2]}}}]}]})");
  // Returns the events of this gesture and leaves the list empty for the next one. The collider
  // sits below the Pressable, which sits below the Draggable, so events have to find their
  // handlers among the ancestors of the node hit.
  const auto gesture = [&](Vec2 offset, bool loseFocus = false) {
    rig.Press(kMiddle);
    rig.Move(kMiddle + offset);
    rig.Engine().SetFocus(!loseFocus);
    rig.Release(kMiddle + offset);
    rig.Frames();
    return std::exchange(events, {});
  };
  EXPECT_THAT(gesture({50, 0}), ElementsAre("down", "up", "click"));
  // The collider reaches 100 pixels from the middle, so 150 is off the object while 50 is still on
  // it.
  EXPECT_THAT(gesture({150, 0}), ElementsAre("down", "up"));
  EXPECT_THAT(gesture({0, 0}, true), ElementsAre("down", "up"));
  list.RequireComponent<Draggable>().SetEnabled(true);
  // Five pixels are too few to start a drag, so the click survives. Fifty start one, and the drag
  // of the list takes the click away from the button.
  EXPECT_THAT(gesture({5, 0}), ElementsAre("down", "up", "click"));
  EXPECT_THAT(gesture({50, 0}), ElementsAre("down", "up", "drag"));
}

TEST_F(View, TheQuickestTapSpansTwoFramesAndThePrimaryPassesToTheNextFinger) {
  Input& input = rig.Engine().GetInput();
  // Press and release go straight to the input, so that both fall between the same two frames. The
  // release is held back for a frame, so code that polls once a frame sees the touch held.
  input.Press(0, {1, 1});
  input.Release(0, {1, 1});
  rig.Frames();
  EXPECT_TRUE(input.WasPrimaryPressed() && input.IsPrimaryHeld() && !input.WasPrimaryReleased());
  rig.Frames();
  EXPECT_TRUE(input.WasPrimaryReleased());

  rig.Press({10, 10}, 0);
  rig.Press({90, 90}, 1);
  rig.Move({95, 90}, 1);
  EXPECT_EQ(input.Touches()[1].delta, Vec2(5, 0));
  EXPECT_EQ(input.PrimaryPosition(), Vec2(10, 10));
  rig.Release({10, 10}, 0);
  // The second finger takes over as primary when the first is lifted, so no release is reported.
  EXPECT_TRUE(input.IsPrimaryHeld() && !input.WasPrimaryReleased());
  EXPECT_EQ(input.PrimaryPosition(), Vec2(95, 90));
}

TEST_F(View, AConcaveShapeIsFilledExactly) {
  rig.Spawn(R"({"components": {"ShapeRenderer": {"Polygons": [
      {"Color": "#fff", "Points": [0, 0, 0, 2, 1, 2, 1, 1, 2, 1, 2, 2, 3, 2, 3, 0]}]}}})");
  const DrawBatch& batch = rig.Engine().Draw().Batches()[0];
  float area = 0;
  for (size_t i = 0; i < batch.indices.size(); i += 3) {
    const Vertex a = batch.vertices[batch.indices[i]], b = batch.vertices[batch.indices[i + 1]],
                 c = batch.vertices[batch.indices[i + 2]];
    const Vec2 u = b.position - a.position, v = c.position - a.position;
    // The sum is absolute, so triangles that overlap or cover the notch add to it instead of
    // cancelling out. Those with a transparent corner are skipped, so an edge that fades out does
    // not count.
    if (a.color.a && b.color.a && c.color.a) area += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  // A block of 3 by 2 less a notch of 1 by 1 leaves 5 square units, each 100 by 100 pixels.
  EXPECT_NEAR(area, 5 * 100 * 100, 1);
}

TEST(DrawLists, JoinAnEarlierBatchOnlyWhenNothingIsInTheWay) {
  const ITexture panels;
  const ITexture icons;
  DrawList list;
  const auto add = [&](const ITexture& texture, float x) {
    list.BatchFor(&texture, {}, {{x, 0}, {x + 1, 1}});
  };
  for (float cell : {0.f, 2.f, 4.f}) {
    add(panels, cell);
    add(icons, cell);
  }
  // The panel at 2 may join the panels behind the icons, since the only icon so far covers 0 to 1.
  // Six requests thus make two batches.
  EXPECT_EQ(list.Batches().size(), 2);
  // An icon now covers this cell, so joining the first batch would put the panel beneath it.
  add(panels, 2);
  EXPECT_EQ(list.Batches().size(), 3);
}

TEST_F(View, AnAnimatorPlaysLayersApartAndMovesOnAtAClipsEnd) {
  Node& node = rig.Spawn(R"({"components": {"Animator": {
      "Clips": [{"Name": "hop", "Length": 1, "Tracks": [{"Node": ".", "Property": "Y", "Keys": [[0, 0], [1, 4]]}]},
                {"Name": "rest", "Tracks": [{"Node": ".", "Property": "Y", "Keys": [[0, -1]]}]},
                {"Name": "spin", "Length": 2, "Loop": true,
                 "Tracks": [{"Node": ".", "Property": "Rotation", "Keys": [[0, 0], [2, 360]]}]}],
      "Layers": [{"States": [{"Name": "Tap", "Clip": "hop", "Next": "Idle"}, {"Name": "Idle", "Clip": "rest"}],
                  "Triggers": [{"Name": "Go", "State": "Tap"}]},
                 {"Default": "Spin", "States": [{"Name": "Spin", "Clip": "spin"}]}]}}})");
  auto& animator = node.RequireComponent<Animator>();
  animator.SetTrigger("Go");
  rig.Frames(31);
  EXPECT_NEAR(node.LocalPosition().y, 2, 1e-3);
  // The hop ends and its Next leads to Idle, which holds y at -1. The spin on the other layer has
  // run for 2.5 seconds, one loop and a quarter, hence 90 degrees.
  rig.Seconds(2);
  EXPECT_EQ(node.LocalPosition().y, -1);
  EXPECT_NEAR(node.LocalRotation(), 90, 0.1);

  // Starts the hop at its end, where y is 4. Switched off after one frame, the animator neither
  // moves on to Idle nor resets the node.
  animator.Play("Tap", 0, 1);
  rig.Frames();
  animator.SetEnabled(false);
  rig.Frames(5);
  EXPECT_EQ(node.LocalPosition().y, 4);
}

}  // namespace
}  // namespace engine
