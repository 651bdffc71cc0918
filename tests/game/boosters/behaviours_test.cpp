/*
 * Runs the hint, magnet and compass behaviours in a played episode and checks what the player
 * would see: item states, goal counts, camera position and the HUD views. A test describes its
 * field as nodes, starts a behaviour with Use and then moves time on with Seconds or Frames. The
 * behaviours run as tasks in the scene's scope, so most of their effects show only after time has
 * passed. The expected picks depend on distances from the camera, which starts at the origin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/boosters/compass.h"
#include "game/boosters/components.h"
#include "game/boosters/hint.h"
#include "game/boosters/magnet.h"
#include "support/core/core_services.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/episode/point_matchers.h"

namespace game::boosters {
namespace {

using namespace engine;
using namespace support;
using namespace testing;

class BoostersRig : public EpisodeRig {
 public:
  explicit BoostersRig(const std::vector<std::string>& nodes) : EpisodeRig(nodes) {
    // The component types are registered first, because the nodes loaded next are built from them,
    // MagnetHud for one.
    RegisterComponents(Engine().Components());
    Load("MagnetOnField");
    Load("CompassOnField");
    Play(flow::EpisodeSettingsNarrative{"1", "Spring", 1}, [](runtime::Container& scene) {
      scene.Bind<MarkableFounder, IMarkableFounder>();
      scene.Bind<ClassicHintBehaviour>();
      scene.Bind<MagnetBehaviour>();
      scene.Bind<CompassBehaviour>();
    });
  }
  // Makes every test in this group fail if anything was logged as an error, even when its own
  // checks pass.
  ~BoostersRig() { EXPECT_THAT(log.errors, IsEmpty()); }

  template <class Behaviour>
  void Use() {
    // Doesn't wait for the task. What Execute does before its first pause has happened on return;
    // the rest needs the test to advance time.
    Get<runtime::TaskScope>().Start(Get<Behaviour>().Execute());
  }

  progress::EpisodeItemsUserModel& Items() {
    return Get<episode::IEpisodeItemsProvider>().EpisodeItemsUserModel();
  }
  progress::SearchedItemModel& Item(size_t index) { return *Items().SingleSearchedItemModels.at(index); }
  /// A letter for each single item: found, marked, or a dot.
  std::string ItemStates() {
    std::string states;
    // Found wins over marked, so an item that was marked and then collected reads as f.
    for (const auto& item : Items().SingleSearchedItemModels)
      states += item->IsSearchedItemFound().Value() ? 'f' : item->IsMarked().Value() ? 'm' : '.';
    return states;
  }
  Vec2 CameraPosition() { return MainCamera().GetNode().Position(); }
  Vec2 InHud(Vec2 worldPoint) {
    // The two cameras differ in position and size, so a field point is taken through screen pixels
    // to reach the HUD's world.
    return Get<camera::ICamerasProvider>().HudCamera().ScreenToWorldPoint(
        MainCamera().WorldToScreenPoint(worldPoint));
  }
  template <class View>
  bool Shows() {
    return !Engine().Scenes().FindAll<View>().empty();
  }
  /// The point that far ahead of the compass, along its arrow.
  Vec2 AheadOfCompass(float distance) {
    // The distance is in the arrow's own units along its x axis, so the arrow's position, rotation
    // and scale all count.
    return NodeNamed("CompassOnField/Arrow").ToWorld().Point({distance, 0});
  }
};

std::vector<std::string> Apples(const std::vector<Vec2>& positions) {
  std::vector<std::string> nodes;
  for (const Vec2 position : positions) nodes.push_back(ItemAt("apple", position));
  return nodes;
}

TEST(Hint, MarksTheNearestItemsThenProducersThenReturnsToTheFarthest) {
  BoostersRig rig({ItemAt("apple", {0, -7}), ItemAt("apple", {3, 0}), ChestAt("Chest", "key", {1, 1})});
  // From the origin the apple at 3 is nearer than the one at 7, so it is marked first. The chest
  // comes third although it is closest of all, since producers wait until no single item is
  // unmarked. With everything marked, the fourth use goes to the farthest from the camera at (1,
  // 1): (0, -7) is about 8.1 away and (3, 0) about 2.2.
  for (const auto& [states, camera] :
       {std::pair{".m", Vec2(3, 0)}, {"mm", {0, -7}}, {"mm", {1, 1}}, {"mm", {0, -7}}}) {
    rig.Use<ClassicHintBehaviour>();
    rig.Seconds(0.6);
    EXPECT_EQ(rig.ItemStates(), states);
    EXPECT_THAT(rig.CameraPosition(), IsAt(camera));
  }
  EXPECT_TRUE(rig.Items().ProducerModels[0]->IsMarked().Value());
  EXPECT_THAT(StoredSavedData(rig, "GameProgressUserData"), HasSubstr(R"("isMarked":{"Value":true)"));
}

TEST(Hint, ZoomsInToTheMiddleSizeButNeverOut) {
  // Size 18 comes in to 11.6, while 8 is already closer than that and stays.
  for (const auto& [before, after] : {std::pair{18.f, 11.6f}, {8.f, 8.f}}) {
    BoostersRig rig(Apples({{2, 2}}));
    rig.Get<runtime::TaskScope>().Start(rig.Get<camera::ICameraZoom>().ForceZoomToTarget(before, 0));
    rig.Use<ClassicHintBehaviour>();
    rig.Seconds(0.55);
    EXPECT_NEAR(rig.MainCamera().OrthographicSize(), after, 0.01f);
    EXPECT_THAT(rig.CameraPosition(), IsAt({2, 2}));
  }
}

TEST(MarkableFounder, TakesTheFirstOfEquallyDistantItems) {
  // The distances are 2, 4, 2 and 4, so both searches meet a tie, and the earlier index must win:
  // 0 for nearest, 1 for farthest.
  BoostersRig rig(Apples({{2, 0}, {0, 4}, {-2, 0}, {0, -4}}));
  EXPECT_EQ(rig.Get<IMarkableFounder>().FindNearestUnmarkedModel().get(), &rig.Item(0));
  EXPECT_EQ(rig.Get<IMarkableFounder>().FindFarthestModel().get(), &rig.Item(1));
}

TEST(Magnet, PullsThreeItemsToItsPointsAndLeavesMarkedOnesForLast) {
  BoostersRig rig(Apples({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  rig.Item(0).Mark();
  rig.Item(2).Mark();
  rig.Use<MagnetBehaviour>();
  // Checked before any time passes: the items count as found at once, and only their flight takes
  // time. Items 1, 3 and 4 are the first three unmarked ones.
  EXPECT_EQ(rig.ItemStates(), "mfmff.");

  rig.Frames(30);
  const auto& points = rig.NodeNamed("MagnetOnField").RequireComponent<MagnetHud>().Points;
  // Pairs of item and point: the items take the points in the order they were picked.
  for (const auto& [item, point] : {std::pair{1, 0}, {3, 1}, {4, 2}})
    EXPECT_THAT(rig.VisibleItems()[item]->GetNode().Position(), IsWithin(0.3f, points[point]->Position()));
  rig.Seconds(1);
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("3/6"));
  EXPECT_THAT(rig.VisibleItems(), SizeIs(3));
}

TEST(Magnet, MakesUpTheNumberFromProducersFirstItemsFirst) {
  BoostersRig rig({ItemAt("apple", {3, 3}), HeapAt("Heap", "apple", {0, 0}, {{1, 0}, {2, 0}, {3, 0}}),
                   ChestAt("Chest", "key", {-3, 0})});
  // Takes three things: the single apple, one apple from the heap and the key from the chest. That
  // leaves two apples in the heap, so the second use finds fewer than three and takes both.
  rig.Use<MagnetBehaviour>();
  rig.Seconds(2.5);
  EXPECT_THAT(rig.GoalCounts(), UnorderedElementsAre("2/4", "1/1"));
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());

  rig.Use<MagnetBehaviour>();
  rig.Seconds(2.5);
  EXPECT_THAT(rig.GoalCounts(), UnorderedElementsAre("4/4", "1/1"));
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());
}

TEST(Magnet, CatchesAnItemAtAnyMomentOfItsRelease) {
  const std::string slowHeap = HeapAt("Producer", "apple", {0, 0}, {{0, 8}}, 0.25f);
  for (const std::string& producer : {slowHeap, ChestAt("Producer", "apple", {0, 0})}) {
    // The waits run from the moment of the tap to well after it, so the magnet meets the item
    // still inside, on its way out or at rest. It must be counted exactly once each time.
    for (const double wait : {0.0, 0.2, 0.45, 1.0}) {
      BoostersRig rig({producer});
      rig.TapNode("Producer");
      rig.Seconds(wait);
      rig.Use<MagnetBehaviour>();
      rig.Seconds(2.2);
      EXPECT_THAT(rig.GoalCounts(), ElementsAre("1/1")) << wait;
      EXPECT_THAT(rig.VisibleItems(), IsEmpty()) << wait;
    }
  }
}

TEST(Magnet, ShowsUntilTwoSecondsAfterItsLastUse) {
  BoostersRig rig(Apples({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  rig.Use<MagnetBehaviour>();
  rig.Seconds(1.5);
  // The second use comes at 1.5 s, which moves the end to 3.5 s. The view is still there at 3.4 s,
  // as one view and not two, and is gone at 3.6 s.
  rig.Use<MagnetBehaviour>();
  rig.Seconds(1.9);
  EXPECT_THAT(rig.Engine().Scenes().FindAll<MagnetHud>(), SizeIs(1));
  rig.Seconds(0.2);
  EXPECT_FALSE(rig.Shows<MagnetHud>());
}

TEST(HintAndMagnet, DoNothingWhenNothingIsLeft) {
  BoostersRig rig(Apples({{3, 3}}));
  // The tap collects the only item, so neither booster has a target: the camera stays at the
  // origin and no magnet appears.
  rig.TapNode("Item");
  rig.Use<ClassicHintBehaviour>();
  rig.Use<MagnetBehaviour>();
  rig.Seconds(0.6);
  EXPECT_THAT(rig.CameraPosition(), IsAt({0, 0}));
  EXPECT_FALSE(rig.Shows<MagnetHud>());
}

TEST(Compass, LeadsToTheFarthestItemThenTheNextThenThroughAProducerAndGoesWithTheLast) {
  BoostersRig rig({ItemAt("apple", {-2, 1}, "Near"), ItemAt("apple", {-3, -5}, "Far"),
                   HeapAt("Heap", "key", {0, 6}, {{3, 0}})});
  rig.Use<CompassBehaviour>();
  // The heap lies 6 away and Far only about 5.8, yet Far is first, since single items go before
  // producers. Tapping a target makes the compass turn to the next one.
  for (const auto& [name, position] : {std::pair{"Far", Vec2(-3, -5)}, {"Near", {-2, 1}}, {"Heap", {0, 6}}}) {
    rig.Seconds(3);
    EXPECT_THAT(rig.AheadOfCompass(1.7f), IsWithin(0.05f, rig.InHud(position))) << name;
    rig.TapNode(name);
  }
  rig.Seconds(3);
  // The heap at (0, 6) has released its key 3 to the right, and the compass now follows the key
  // itself.
  EXPECT_THAT(rig.AheadOfCompass(1.7f), IsWithin(0.05f, rig.InHud({3, 6})));
  rig.Tap(rig.VisibleItems().at(0)->GetNode());
  // About 12 s have passed, so it is the collected key that removes the compass and not the end of
  // its time.
  EXPECT_FALSE(rig.Shows<CompassOnFieldView>());
}

TEST(Compass, PointsFromTheEdgeOfTheFieldAtAnItemOutOfSight) {
  for (const Vec2 item : {Vec2(-9, 2), Vec2(-12, -30), Vec2(-1, 40), Vec2(30, 25)}) {
    SCOPED_TRACE(testing::Message() << item.x << ", " << item.y);
    BoostersRig rig(Apples({item}));
    rig.Use<CompassBehaviour>();
    rig.Seconds(3);
    const Bounds field = rig.Get<camera::HudFacade>().FieldSafeArea->WorldBounds();
    // Widened by a hundredth, so that rounding doesn't fail a dial lying exactly on the edge.
    const Bounds onField{field.min - 0.01f, field.max + 0.01f};
    const Bounds dial = rig.NodeNamed("CompassOnField/Dial").RequireComponent<SpriteRenderer>().WorldBounds();
    EXPECT_TRUE(onField.Contains(dial.min) && onField.Contains(dial.max));
    EXPECT_TRUE(onField.Contains(rig.AheadOfCompass(1.5f)));
    // This item is almost straight to the left, so the arrow's tip should touch the left edge. The
    // other items lead towards other parts of the border.
    if (item.y == 2) EXPECT_NEAR(rig.AheadOfCompass(1.5f).x, field.min.x, 0.01f);
    const Vec2 target = rig.InHud(item);
    // Going the full distance to the target along the arrow must end on the target, which proves
    // the direction even from far away.
    EXPECT_THAT(rig.AheadOfCompass(glm::distance(rig.AheadOfCompass(0), target)), IsWithin(0.05f, target));
  }
}

TEST(Compass, RefusesAnotherUseForTwentySeconds) {
  BoostersRig rig(Apples({{2, 2}}));
  // The second round shows that a later use gets the full twenty seconds again.
  for (int use = 0; use < 2; ++use) {
    rig.Use<CompassBehaviour>();
    rig.Seconds(19.9);
    EXPECT_FALSE(rig.Get<CompassBehaviour>().CanExecute());
    EXPECT_TRUE(rig.Shows<CompassOnFieldView>());
    rig.Seconds(0.2);
    EXPECT_TRUE(rig.Get<CompassBehaviour>().CanExecute());
    EXPECT_FALSE(rig.Shows<CompassOnFieldView>());
  }
}

}  // namespace
}  // namespace game::boosters
