/*
 * Drives the tutorial overlay in a running episode: the darkening with its hole, the description
 * bubble, the hand, and the highlighting of interface elements and items. The fixture registers
 * components, loads the root template, starts play and only then activates the root, and each step
 * needs the one before. Tests call the overlay controller and read positions and active nodes back
 * from the scene. Animations advance only with the rig's frames, so the frame counts are part of
 * what is checked.
 */
#include "game/tutorials/overlay/overlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/providers.h"
#include "game/episode/items/render_camera_switch.h"
#include "game/rewards/components.h"
#include "game/tutorials/components.h"
#include "game/tutorials/overlay/highlight.h"
#include "support/game/episode/episode_rig.h"
#include "windows/current_scene_container.h"

namespace {

using namespace engine;
using namespace game;
using namespace game::tutorials;

// Positions come out of layout and camera arithmetic, so a small distance is allowed.
MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 0.03f; }

// The fixture is itself the holder for which the root template is loaded.
class TutorialOverlay : public testing::Test, assets::IAssetsHolder {
 protected:
  TutorialOverlay() {
    rewards::RegisterComponents(rig.Engine().Components());
    tutorials::RegisterComponents(rig.Engine().Components());
    rig.Get<assets::IAssetsProvider>().LoadAsset(
        *this, assets::LoadRequest::CreateSinge("TutorialViewRoot", assets::AssetType::ObjectTemplate));
    rig.Play();
    overlay.ActivateRoot();
  }

  // Static, because the rig takes it in its constructor, before the fixture's own body runs. The
  // provider is bound only if the rig has not bound one already.
  static void Install(runtime::Container& project) {
    if (!project.TryResolve<windows::ICurrentSceneContainerProvider>())
      project.Bind<windows::CurrentSceneContainerProvider, windows::ICurrentSceneContainerProvider>();
    project.Install<TutorialOverlayInstaller>();
  }

  TutorialViewRoot& Root() { return *rig.Engine().Scenes().Find<TutorialViewRoot>(); }
  Vec2 HandPlace() { return Root().TutorialHandView->GetNode().Position(); }
  Camera& HudCamera() { return rig.Get<camera::ICamerasProvider>().HudCamera(); }

  // Declared before `overlay`, which is resolved from it.
  support::EpisodeRig rig{{support::ItemAt("apple", {2, 3})}, "Spring_1_n", Install};
  ITutorialViewRootController& overlay = rig.Get<ITutorialViewRootController>();
};

TEST_F(TutorialOverlay, TheBubbleStandsOnTheSideItIsToldWithTheArrowOfThatSide) {
  overlay.ShowDarkenWithMask({-1, 1}, 0.1f);
  // The expected places are derived from the real hole, so they hold for whatever size the mask
  // gets.
  const Bounds hole = overlay.MaskRectangle().WorldBounds();
  struct Case {
    PivotType side;
    Vec2 pivot;
    Vec2 place;
  };
  // `pivot` is the point of the bubble that must land on `place`. TopCenter hangs the bubble half
  // a unit below the hole, BottomCenter stands it half a unit above, and MiddleLeft puts its left
  // edge right against the hole's right edge.
  for (const auto& [side, pivot, place] : {Case{PivotType::TopCenter, {.5f, 1}, {-1, hole.min.y - .5f}},
                                           Case{PivotType::MiddleLeft, {0, .5f}, {hole.max.x, 1}},
                                           Case{PivotType::BottomCenter, {.5f, 0}, {-1, hole.max.y + .5f}}}) {
    for (const bool hideArrow : {false, true}) {
      // The last two arguments change together here: the arrow goes as the tap hint comes.
      const DescriptionView& bubble =
          overlay.ShowDescription("Hi", overlay.MaskRectangle(), side, hideArrow, hideArrow);
      EXPECT_THAT(bubble.GetNode().Rect().WorldBounds().At(pivot), IsAt(place));
      // There are two arrows: ArrowBottom serves a bubble that stands above its target, Arrow the
      // other sides.
      EXPECT_EQ(bubble.ArrowBottom->GetNode().IsActive(), !hideArrow && side == PivotType::BottomCenter);
      EXPECT_EQ(bubble.Arrow->GetNode().IsActive(), !hideArrow && side != PivotType::BottomCenter);
      EXPECT_EQ(bubble.TapAnywhere->IsActive(), hideArrow);
    }
  }
  // 3 is none of the sides that the overlay can place a bubble on.
  EXPECT_THROW(overlay.ShowDescription("Hi", Vec2(0), static_cast<PivotType>(3), false, false),
               std::out_of_range);
}

TEST_F(TutorialOverlay, ABubbleNearTheEdgeSlidesInAndStillPointsAtItsTarget) {
  const DescriptionView& bubble = overlay.ShowDescription(
      "A line that is nearly a screen wide", Vec2(2.5f, 0), PivotType::BottomCenter, false, false);
  rig.Frames();
  // Centred on x = 2.5 the long line would run off the screen, so the bubble is pushed left until
  // its edge meets the root's. The arrow does not move along and stays on the target.
  EXPECT_NEAR(bubble.GetNode().Rect().WorldBounds().max.x, Root().GetNode().Rect().WorldBounds().max.x, 0.01);
  EXPECT_THAT(bubble.ArrowBottom->GetNode().Position(), IsAt(Vec2(2.5f, 0)));
}

TEST_F(TutorialOverlay, TheHandDragsAndSwaysUntilItIsGivenAnotherTask) {
  overlay.ShowHandAt({0, 2}, 0, HandAnimation::Drag);
  // One round takes 30 + 96 + 30 = 156 frames, from one unit left of the given point to one unit
  // right of it. The second pass shows that the round repeats without drifting.
  for (int pass = 0; pass < 2; ++pass) {
    rig.Frames(30);
    EXPECT_THAT(HandPlace(), IsAt(Vec2(-1, 2))) << pass;
    rig.Frames(96);
    EXPECT_THAT(HandPlace(), IsAt(Vec2(1, 2))) << pass;
    rig.Frames(30);
  }

  // Half a unit out after 60 frames and back after 120. The start is at the new point, so nothing
  // of the drag may be left over.
  overlay.ShowHandAt({0, 0}, 90, HandAnimation::MovingBackAndForward);
  rig.Frames(60);
  EXPECT_THAT(HandPlace(), IsAt(Vec2(0.5f, 0)));
  rig.Frames(60);
  EXPECT_THAT(HandPlace(), IsAt(Vec2(0, 0)));

  overlay.ShowHandAt({1, 1}, 45, HandAnimation::Tap);
  // Long enough for a leftover sway to show; a tapping hand stays where it was put.
  rig.Frames(90);
  EXPECT_THAT(HandPlace(), IsAt(Vec2(1, 1)));
}

TEST_F(TutorialOverlay, TheZoomGestureIsTheOneThisDeviceZoomsWith) {
  const Node& hand = Root().TutorialHandView->GetNode();
  struct Case {
    const char* device;
    OperatingSystem system;
    bool hasMouse;
    bool showsMouse;
  };
  // The mouse picture needs both a desktop system and a mouse; either alone gives the pinch.
  for (const auto& [device, system, hasMouse, showsMouse] :
       {Case{"a computer", OperatingSystem::Desktop, true, true},
        Case{"a computer's touch screen", OperatingSystem::Desktop, false, false},
        Case{"a phone with a mouse", OperatingSystem::Android, true, false}}) {
    // The device is changed before the hand is shown again, since that call has to pick the
    // picture anew.
    rig.ports.device.system = system;
    rig.ports.device.hasMouse = hasMouse;
    overlay.ShowHandAt({0, 0}, 45, HandAnimation::Spread);
    rig.Frames();
    EXPECT_EQ(hand.Find("Mouse")->IsActive(), showsMouse) << device;
    EXPECT_EQ(hand.Find("Pinch")->IsActive(), !showsMouse) << device;
  }

  // Another gesture must put away the pinch that the last case left visible.
  overlay.ShowHandAt({0, 0}, 45, HandAnimation::Tap);
  rig.Frames();
  EXPECT_FALSE(hand.Find("Mouse")->IsActive());
  EXPECT_FALSE(hand.Find("Pinch")->IsActive());
}

TEST_F(TutorialOverlay, AHoleInACornerStillLeavesTheFarCornerCovered) {
  const Bounds screen = Root().GetNode().Rect().WorldBounds();
  // With the hole at the lowest corner, the darkening has to reach across the full screen to the
  // opposite one.
  overlay.ShowDarkenWithMask(screen.min, 0.5f);
  EXPECT_TRUE(Root().Darken->GetNode().Rect().WorldBounds().Contains(screen.max));
}

TEST_F(TutorialOverlay, AnElementGetsItsOwnDrawOrderBack) {
  Node& plain = rig.GoalCells().at(0)->GetNode();
  UIHighlightable withoutCanvas(plain);
  withoutCanvas.Highlight({DrawLayer::Tutorial, 1});
  withoutCanvas.Unhighlight();
  // An element that had no canvas must not keep one, or it would go on being sorted apart from its
  // parent.
  EXPECT_EQ(plain.GetComponent<Canvas>(), nullptr);

  plain.AddComponent<Canvas>().SetOrder({DrawLayer::HUD, 7});
  UIHighlightable withCanvas(plain);
  withCanvas.Highlight({DrawLayer::Tutorial, 1});
  EXPECT_EQ(withCanvas.GetSortingInfo(), (SortingInfo{DrawLayer::Tutorial, 1}));
  withCanvas.Unhighlight();
  EXPECT_EQ(withCanvas.GetSortingInfo(), (SortingInfo{DrawLayer::HUD, 7}));
}

TEST_F(TutorialOverlay, AHighlightedItemKeepsItsPlaceOnScreenAndGoesBack) {
  episode::SearchedItemView& view = *rig.VisibleItems().at(0);
  Node& node = view.GetNode();
  // Noted before highlighting, which changes the camera, the position and the order.
  const Vec2 onScreen = rig.MainCamera().WorldToScreenPoint(node.Position());
  const SortingInfo order = view.DrawOrderGroup().Order();
  HighlightableItem item(node, rig.Get<episode::IRenderCameraSwitchDataProvider>());

  item.Highlight({DrawLayer::Tutorial, 1});
  EXPECT_EQ(node.Layer(), RenderLayer::UI);
  // On the UI layer the item is seen by the HUD camera, so its world position has to change for it
  // to stay at the same screen point.
  EXPECT_THAT(HudCamera().WorldToScreenPoint(node.Position()), IsAt(onScreen));

  item.Unhighlight();
  EXPECT_EQ(node.Layer(), RenderLayer::Default);
  // Place, scale, layer and draw order all have to return, or the item would be off in the episode
  // that goes on.
  EXPECT_THAT(node.Position(), IsAt(Vec2(2, 3)));
  EXPECT_EQ(node.LocalScale(), Vec2(1));
  EXPECT_EQ(view.DrawOrderGroup().Order(), order);
}

}  // namespace
