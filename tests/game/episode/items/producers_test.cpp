/*
 * Exercises chests and heaps, the producers that hold items until a tap or a call on their model
 * releases them. The view then moves the item out, and the item's model tells when that is
 * finished, so the checks read views, models and messages together. The last tests end an episode
 * and play it again on the same rig, which carries the saved progress over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/world/animator.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/items/taps_handler.h"
#include "game/episode/messages.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/episode/point_matchers.h"

namespace game::episode {
namespace {

using namespace engine;
using namespace support;
using namespace testing;

/// Its items glide for 3, 1 and 1 seconds.
std::string SlowHeap() { return HeapAt("Heap", "apple", {0, 0}, {{0, 6}, {2, 0}, {-2, 0}}, 0.5f); }

progress::ProducerModel& Producer(EpisodeRig& rig, size_t index = 0) {
  return *rig.UserModel().Items->ProducerModels.at(index);
}

// The animator stays enabled while the producer has something left to give and is disabled once it
// is empty.
bool IsAnimated(EpisodeRig& rig, const std::string& name) {
  return rig.NodeNamed(name).RequireComponent<Animator>().IsEnabled();
}

std::vector<Vec2> ItemPositions(EpisodeRig& rig) {
  std::vector<Vec2> positions;
  for (const SearchedItemView* item : rig.VisibleItems()) positions.push_back(item->GetNode().Position());
  return positions;
}

TEST(Chest, ShowsItsItemWhichCanBeFoundOnceItHasOpened) {
  EpisodeRig rig({ChestAt("Chest", "key", {1, 1})});
  rig.Play();
  const auto& produced = rig.Record<EpisodeItemProducedMessage>();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());
  rig.TapNode("Chest");
  rig.Seconds(0.4);
  // At 0.4 s the chest is still opening, so this tap must find nothing; the same tap works at 0.7
  // s.
  rig.TapNode("Chest/Item");
  EXPECT_THAT(found, IsEmpty());

  rig.Seconds(0.3);
  EXPECT_FALSE(IsAnimated(rig, "Chest"));
  EXPECT_THAT(rig.Get<IEpisodeItemsProvider>().ViewModelsByModels(), SizeIs(1));
  rig.TapNode("Chest/Item");
  rig.Seconds(0.7);
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("1/1"));
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());
  EXPECT_THAT(produced, SizeIs(1));
}

TEST(Heap, SendsAnItemToEachPointAtItsSpeedAndThenRests) {
  EpisodeRig rig({SlowHeap()});
  rig.Play();
  const progress::SearchedItemModelInProducer& first = *Producer(rig).ItemsInside()[0];
  rig.TapNode("Heap");
  // The item leaves 0.4 s after the tap and glides at 2 units a second, so 1.5 s bring it 3 of its
  // 6 units.
  rig.Seconds(0.4 + 1.5);
  EXPECT_THAT(ItemPositions(rig), ElementsAre(IsWithin(0.1f, Vec2(0, 3))));
  EXPECT_THAT(first.Position(), IsWithin(0.1f, Vec2(0, 3)));
  EXPECT_FALSE(first.IsProducingFinished.Value());

  // One tap more than the heap has items left; the third must release nothing.
  for (int tap = 0; tap < 3; ++tap) rig.TapNode("Heap");
  rig.Seconds(1.6);
  EXPECT_THAT(ItemPositions(rig), ElementsAre(IsAt({0, 6}), IsAt({2, 0}), IsAt({-2, 0})));
  EXPECT_TRUE(first.IsProducingFinished.Value());
  EXPECT_FALSE(IsAnimated(rig, "Heap"));
}

TEST(Heap, GivesAnInterruptedItemToTheMagnetFromWhereItIs) {
  // The first case stops the item before it has left, at y = 0; the second lets it glide for 1 s
  // at 2 units a second, so it is stopped at y = 2.
  for (const auto [secondsBefore, y] : {std::pair{0., 0.f}, {0.4 + 1, 2.f}}) {
    EpisodeRig rig({SlowHeap()});
    rig.Play();
    progress::SearchedItemModelInProducer& item = *Producer(rig).ItemsInside()[0];
    Producer(rig).Produce();
    rig.Seconds(secondsBefore);
    Producer(rig).Interrupt(item);
    item.ForceFind({0, 0});
    for (int frame = 0; frame < 26 && !item.IsProducingFinished.Value(); ++frame) rig.Frames();
    EXPECT_TRUE(item.IsProducingFinished.Value());
    EXPECT_THAT(item.Position(), IsWithin(0.1f, Vec2(0, y)));
    // The way to the magnet takes 0.5 s and the flight to the goal 0.7 s: at 1.1 s the item is
    // still on view, at 1.3 s it is gone.
    rig.Seconds(0.5 + 0.6);
    EXPECT_THAT(rig.VisibleItems(), SizeIs(1));
    rig.Seconds(0.2);
    EXPECT_THAT(rig.VisibleItems(), IsEmpty());
    EXPECT_THAT(rig.log.errors, IsEmpty());
  }
}

TEST(Producers, OneThatWantsALongTapIsOpenedByNoGestureButStillByTheMagnet) {
  std::string chest = ChestAt("Chest", "key", {1, 1});
  // 13 is the length of the text being replaced. If the builder wrote the ID differently, find
  // would yield npos and replace would throw.
  chest.replace(chest.find(R"("ID": "Chest")"), 13, R"("ID": "Chest", "UserInteractionType": "LongTap")");
  EpisodeRig rig({chest});
  rig.Play();
  const auto& produced = rig.Record<EpisodeItemProducedMessage>();
  const Vec2 point = rig.ScreenPointOf(rig.NodeNamed("Chest"));
  rig.TapNode("Chest");
  rig.Press(point);
  rig.Seconds(2);
  rig.Release(point);
  rig.Seconds(1);
  EXPECT_THAT(produced, IsEmpty());
  EXPECT_THAT(rig.VisibleItems(), IsEmpty());

  // Releasing through the model goes round the gesture, and the item is then found by an ordinary
  // tap.
  Producer(rig).Produce();
  rig.Seconds(1);
  rig.TapNode("Chest/Item");
  rig.Seconds(0.7);
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("1/1"));
  const auto& taps = rig.NodeNamed("Chest").RequireComponent<TapsHandler>();
  EXPECT_THAT([&] { taps.GetInteractionObservable(static_cast<progress::UserInteractionType>(3)); },
              ThrowsMessage<std::out_of_range>(HasSubstr("interactionType")));
}

TEST(Producers, WearTheirMarkUntilTheyAreEmpty) {
  EpisodeRig rig({HeapAt("Heap", "apple", {0, 0}, {{2, 0}, {-2, 0}})});
  rig.Play();
  Producer(rig).Mark();
  for (const int circles : {1, 0}) {
    rig.TapNode("Heap");
    rig.Frames();
    EXPECT_THAT(rig.Engine().Scenes().FindAll<CircleHintView>(), SizeIs(circles));
  }
}

TEST(Resuming, ProducersOfOneIdKeepTheirOwnItems) {
  // The three share one id but differ in contents, so saved state matched by id alone could go to
  // the wrong heap. They are tapped by position for the same reason.
  EpisodeRig rig({HeapAt("Heap", "apple", {-3, 0}, {{0, 2}}), HeapAt("Heap", "key", {0, 0}, {{0, 2}}),
                  HeapAt("Heap", "apple", {3, 0}, {{0, 2}, {0, -2}})});
  const auto tapAt = [&](Vec2 point) {
    rig.Tap(rig.MainCamera().WorldToScreenPoint(point));
    rig.Seconds(1.5);
  };
  rig.Play();
  tapAt({0, 0});
  tapAt({0, 2});
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("0/3", "1/1"));

  rig.RestartGame();
  rig.Play();
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("0/3", "1/1"));
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST(Resuming, BringsBackEveryFindAndReleaseEvenThoseStillUnderWay) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "after quitting" : "after leaving");
    EpisodeRig rig({ItemAt("key", {-3, 3}, "Kept"), ItemAt("key", {3, 3}, "Taken"),
                    ChestAt("Chest", "key", {0, -3}), SlowHeap()});
    rig.Play();
    for (const char* name : {"Heap", "Heap", "Taken", "Chest"}) rig.TapNode(name);
    // The episode ends while two heap items and the chest's are still on their way. The 4 s that
    // follow outlast even the 3 s glide, and on playing again the items lie at their end points.
    quit ? rig.RestartGame() : rig.Leave();
    rig.Seconds(4);

    // Recorded from here on, so a restored find or release that was announced a second time would
    // show up.
    const auto& produced = rig.Record<EpisodeItemProducedMessage>();
    const auto& found = rig.Record<EpisodeItemFoundMessage>();
    rig.Play();
    EXPECT_THAT(ItemPositions(rig),
                UnorderedElementsAre(IsAt({-3, 3}), IsAt({0, -3}), IsAt({0, 6}), IsAt({2, 0})));
    EXPECT_THAT(rig.GoalCounts(), ElementsAre("1/3", "0/3"));
    EXPECT_FALSE(IsAnimated(rig, "Chest"));
    EXPECT_TRUE(IsAnimated(rig, "Heap"));
    EXPECT_THAT(produced, IsEmpty());
    EXPECT_THAT(found, IsEmpty());

    const auto& allFound = rig.Record<EpisodeAllFoundMessage>();
    rig.TapNode("Heap");
    rig.Seconds(1.5);
    // ItemPositions is evaluated once, before the first tap, so items that leave during the loop
    // do not disturb it.
    for (const Vec2 position : ItemPositions(rig)) rig.Tap(rig.MainCamera().WorldToScreenPoint(position));
    EXPECT_THAT(found, SizeIs(5));
    EXPECT_THAT(allFound, SizeIs(1));
    EXPECT_THAT(rig.log.errors, IsEmpty());
  }
}

}  // namespace
}  // namespace game::episode
