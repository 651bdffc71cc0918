/*
 * Finds items in a played episode and follows what the player sees: the flight to the goal icon,
 * the mark circles and the name bubbles. Finds start from the user model or a tap, the rig is
 * stepped by frames, and the views are read back from the scenes. Where the camera or the render
 * layer changes, places are compared in screen pixels, since world positions would not match
 * there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/camera/camera_zoom.h"
#include "game/camera/episode_size.h"
#include "game/camera/hud_facade.h"
#include "game/episode/items/items_binder.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/messages.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/episode/point_matchers.h"

namespace game::episode {
namespace {

using namespace engine;
using namespace support;
using namespace testing;

// Nodes with a rect are measured by it and the others by their sprite, and both come out in screen
// pixels. value() throws if the node has no mapping to the screen.
Bounds OnScreen(EpisodeRig& rig, const Node& node) {
  const Bounds world =
      node.FindRect() ? node.Rect().WorldBounds() : node.RequireComponent<SpriteRenderer>().WorldBounds();
  return rig.Engine().WorldToScreen(node).value().Box(world);
}

// The index follows the order in which the test listed its open items; at() throws when there is
// none.
progress::SearchedItemModel& SingleItem(EpisodeRig& rig, size_t index) {
  return *rig.UserModel().Items->SingleSearchedItemModels.at(index);
}

std::vector<std::string> Bubbles(EpisodeRig& rig) {
  std::vector<std::string> texts;
  for (const auto* bubble : rig.Engine().Scenes().FindAll<ItemNameBubbleView>())
    texts.push_back(bubble->TextItemName->GetText() + " " + bubble->TextCount->GetText());
  return texts;
}

TEST(Flight, KeepsTheItemsPlaceAndSizeAtTheFindAndEndsOnItsGoalIcon) {
  for (const auto [screen, cameraSize] :
       {std::pair{Vec2(1080, 1920), 10.f}, {{1080, 2400}, 15.f}, {{1536, 2048}, 5.f}, {{540, 960}, 7.f}}) {
    SCOPED_TRACE(PrintToString(screen.y));
    EpisodeRig rig({ItemAt("key", {-3, 9}, "Key"), ItemAt("apple", {3, 4})});
    rig.Engine().GetScreen().size = screen;
    rig.Play();
    // The item moves to the UI layer at the find, so with this zoom and camera position a wrong
    // conversion between the layers would show as a jump.
    rig.MainCamera().SetOrthographicSize(cameraSize);
    rig.MainCamera().GetNode().SetPosition({2, 2});
    const Node& item = rig.NodeNamed("Item");
    const Bounds before = OnScreen(rig, item);

    SingleItem(rig, 1).Find();
    EXPECT_EQ(item.Layer(), RenderLayer::UI);
    EXPECT_THAT(OnScreen(rig, item).min, IsWithin(0.1f, before.min));
    EXPECT_THAT(OnScreen(rig, item).max, IsWithin(0.1f, before.max));
    // The model keeps the place of the find while the view flies away from it.
    EXPECT_THAT(SingleItem(rig, 1).Position(), IsAt({3, 4}));

    // The flight lasts 42 frames: after 41 the item is on the icon but its goal still reads 0/1,
    // and the next frame hides it and counts it.
    rig.Frames(41);
    const Bounds icon = OnScreen(rig, rig.GoalCells()[1]->Icon().GetNode());
    EXPECT_TRUE(item.IsActive());
    EXPECT_THAT(OnScreen(rig, item).Center(), IsWithin(3.f, icon.Center()));
    EXPECT_NEAR(OnScreen(rig, item).Size().y / icon.Size().y, 1, 0.1);
    EXPECT_THAT(rig.GoalCounts(), ElementsAre("0/1", "0/1"));
    rig.Frames();
    EXPECT_FALSE(item.IsActive());
    EXPECT_THAT(rig.GoalCounts(), ElementsAre("0/1", "1/1"));
  }
}

TEST(Flight, ArcsOverItsPeak) {
  // Halfway along the straight line is (5, 2.5). The result lies three eighths of the peak
  // further, 0.375 * (2, 7) = (0.75, 2.625), so the arc bends towards the peak without touching
  // it.
  EXPECT_THAT(ParabolicInterpolate({0, 0}, {2, 7}, {10, 5}, 0.5f), IsAt({5.75f, 5.125f}));
}

TEST(Flight, OfAMagnetFindGoesByTheMagnetWhereItsBubbleAppears) {
  EpisodeRig rig({ItemAt("apple", {3, 4})});
  rig.Play();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  // The find is announced here, but the item takes 30 frames to reach the magnet, where its bubble
  // appears. The flight to the goal follows, and the last check shows that arriving sends no
  // second message.
  SingleItem(rig, 0).ForceFind({-1, 2});
  EXPECT_THAT(found, SizeIs(1));
  rig.Frames(29);
  EXPECT_THAT(Bubbles(rig), IsEmpty());
  rig.Frames();
  EXPECT_THAT(rig.NodeNamed("Item").Position(), IsAt({-1, 2}));
  EXPECT_THAT(Bubbles(rig), ElementsAre("Red Apple 1/1"));
  rig.Seconds(0.7);
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());
  EXPECT_THAT(found, SizeIs(1));
}

TEST(MarkCircle, ShowsUntilTheFindAndAgainOnResuming) {
  EpisodeRig rig(
      {ItemAt("apple", {0, 0}, "First"), ItemAt("apple", {2, 0}, "Second"), ItemAt("apple", {4, 0})});
  rig.Play();
  const auto circles = [&] { return rig.Engine().Scenes().FindAll<CircleHintView>(); };
  const auto& marked = rig.Record<MarkedItemMessage>();
  SingleItem(rig, 0).Mark();
  SingleItem(rig, 1).Mark();
  rig.Frames();
  EXPECT_THAT(circles(), SizeIs(2));
  EXPECT_THAT(marked, SizeIs(2));
  rig.TapNode("First");
  EXPECT_THAT(circles(), SizeIs(1));

  SingleItem(rig, 2).Mark();
  SingleItem(rig, 2).Find();
  rig.Frames();
  EXPECT_THAT(circles(), SizeIs(1)) << "an item found as it is marked flies without a circle";

  // The first and third items are found by now, so the saved mark of Second is the one left to
  // show after the restart.
  rig.RestartGame();
  rig.Play();
  ASSERT_THAT(circles(), SizeIs(1));
  EXPECT_THAT(circles()[0]->GetNode().Position(), IsAt({2, 0}));
}

TEST(NameBubbles, NameTheLastThreeFindsForTwoSecondsEach) {
  EpisodeRig rig({ItemAt("apple", {0, 0}), ItemAt("apple", {2, 0}), ItemAt("apple", {4, 0}),
                  ItemAt("nameless", {0, 3})});
  rig.Play();
  // Finds come at 0, 0.4, 0.8 and 1.2 s. The fourth bubble pushes out the first before its two
  // seconds are up; the second ends at 2.4 s, between the checks at 2.3 and 2.5 s, and the last at
  // 3.2 s.
  for (size_t item = 0; item < 4; ++item) {
    SingleItem(rig, item).Find();
    rig.Seconds(0.4);
  }
  EXPECT_THAT(Bubbles(rig), ElementsAre("Red Apple 2/3", "Red Apple 3/3", "nameless 1/1"));
  rig.Seconds(0.7);
  EXPECT_THAT(Bubbles(rig), SizeIs(3));
  rig.Seconds(0.2);
  EXPECT_THAT(Bubbles(rig), ElementsAre("Red Apple 3/3", "nameless 1/1"));
  rig.Seconds(0.8);
  EXPECT_THAT(Bubbles(rig), IsEmpty());
}

TEST(NameBubbles, StayOnScreenAndKeepTheirSizeThroughAZoom) {
  EpisodeRig rig({ItemAt("key", {4.5f, 0})});
  rig.Play();
  rig.TapNode("Item");
  const Node& bubble = rig.NodeNamed("ImageBubbleContainerWorld");
  EXPECT_THAT(bubble.Position(), IsAt({4.5f, 0.5f}));
  const Bounds body = OnScreen(rig, *bubble.Find("Body"));
  // The body is pushed left to stay within the 1080 pixels, while the arrow still points at the
  // item's x of 4.5.
  EXPECT_LT(body.max.x, 1080);
  EXPECT_NEAR(bubble.Find("Arrow")->Position().x, 4.5, 0.01);

  // Zooming in enlarges the world on screen, so the bubble has to shrink in world units to match.
  rig.MainCamera().SetOrthographicSize(5);
  rig.Frames();
  EXPECT_THAT(OnScreen(rig, *bubble.Find("Body")).Size(), IsWithin(0.1f, body.Size()));
}

TEST(NameBubbles, AreWholeOnScreenForAFindAtTheEdgeOfTheFieldAtAnyZoom) {
  const Vec2 fieldEdge = camera::EpisodeStaticUtils::EpisodeStandardSize / 2.f;
  for (const Screen& screen : {Screen{.size = {540, 960}}, Screen{.size = {1080, 1920}},
                               Screen{.size = {1080, 2400}, .unsafeLow = {0, 70}, .unsafeHigh = {0, 130}},
                               Screen{.size = {1536, 2048}}}) {
    for (const bool zoomedIn : {true, false}) {
      // Left, right and top: at the bottom the goals panel covers the field.
      for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
        for (const char* id : {"apple", "key"}) {
          SCOPED_TRACE(fmt::format("{} at {}x{}, {}, side ({}, {})", id, screen.size.x, screen.size.y,
                                   zoomedIn ? "zoomed in" : "zoomed out", side.x, side.y));
          EpisodeRig rig({ItemAt(id, side * fieldEdge)});
          rig.Engine().GetScreen() = screen;
          rig.Play();
          auto& zoom = rig.Get<camera::ICameraZoom>();
          rig.Get<runtime::TaskScope>().Start(
              zoom.ForceZoomToTarget(zoomedIn ? zoom.MinCameraSize() : zoom.MaxCameraSize(), 0));
          // Aims well past the field, so that the camera's own limits stop it where the item lies
          // on the screen's edge; the assertion below confirms this for the checks that follow.
          rig.MainCamera().GetNode().SetPosition(side * 2.f * fieldEdge);
          rig.Frames();
          const Vec2 item = OnScreen(rig, rig.NodeNamed("Item")).Center();
          const float screenEdge = side.x ? (side.x > 0 ? screen.size.x : 0) : screen.size.y;
          ASSERT_NEAR(side.x ? item.x : item.y, screenEdge, 1)
              << "the camera stops with half of the item beyond the screen's edge";

          SingleItem(rig, 0).Find();
          rig.Frames();
          const Node& bubble = rig.NodeNamed("ImageBubbleContainerWorld");
          const Bounds body = OnScreen(rig, *bubble.Find("Body"));
          const Bounds arrow = OnScreen(rig, *bubble.Find("Arrow"));
          const Bounds safe = screen.SafeArea();
          EXPECT_GE(body.min.x, safe.min.x);
          EXPECT_LE(body.max.x, safe.max.x);
          EXPECT_GE(body.min.y, safe.min.y);
          EXPECT_LE(body.max.y, OnScreen(rig, rig.Get<camera::HudFacade>().FieldSafeArea->GetNode()).max.y)
              << "clear of the HUD's top panel";
          EXPECT_GT(arrow.min.x, body.min.x) << "the arrow keeps off the bubble's corners";
          EXPECT_LT(arrow.max.x, body.max.x);
          // Multiplying by side.x turns the left side's negative offset positive, so one
          // comparison serves both sides.
          if (side.x)
            EXPECT_GT((arrow.Center().x - body.Center().x) * side.x, 0)
                << "the arrow is on the side of the find";
          else
            EXPECT_GT(arrow.max.y, body.max.y) << "under the find, the arrow points up out of the bubble";
        }
      }
    }
  }
}

}  // namespace
}  // namespace game::episode
