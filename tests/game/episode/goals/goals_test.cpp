/*
 * Plays small episodes and checks the goals in three places: the progress carried by messages, the
 * counts on the panel's cells and the saved data. A find changes the model and sends its message
 * at once, while the panel follows when the item has flown there, so panel checks come after a
 * wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/episode/goals/goals_model.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/messages.h"
#include "support/core/core_services.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/episode/point_matchers.h"

namespace game::episode {
namespace {

using namespace engine;
using namespace support;
using namespace testing;

TEST(Goals, CountOpenAndHeldItemsTogetherAndMarkTheCompleteOnes) {
  // Three apples in the heap and two lying open make 5; the chest's item counts as a goal before
  // the chest is opened.
  EpisodeRig rig({HeapAt("Heap", "apple", {0, -3}, {{1, 0}, {2, 0}, {3, 0}}),
                  ChestAt("Chest", "nameless", {-3, -3}), ItemAt("apple", {-2, 0}, "Apple"),
                  ItemAt("key", {0, 0}, "Key"), ItemAt("apple", {2, 0})});
  rig.Play();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  rig.TapNode("Apple");
  rig.TapNode("Key");
  ASSERT_THAT(found, SizeIs(2));
  EXPECT_EQ(found[0].CurrentItemProgress, (Progress{.Target = 5, .Current = 1}));

  rig.Seconds(0.9);
  EXPECT_THAT(rig.GoalCounts(), ElementsAre("1/5", "1/1", "0/1"));
  const auto cells = rig.GoalCells();
  EXPECT_FALSE(cells[0]->CompletionMarker().GetNode().IsActive());
  EXPECT_TRUE(cells[1]->CompletionMarker().GetNode().IsActive());
  EXPECT_EQ(cells[1]->ProgressText().GetColor(), Color::Parse("#A49D90"));
  // At 0.9 s the count is still enlarged from the key's arrival; 0.2 s later it is back to scale
  // 1.
  EXPECT_GT(cells[1]->ProgressText().GetNode().LocalScale().x, 1.1f);
  rig.Seconds(0.2);
  EXPECT_THAT(cells[1]->ProgressText().GetNode().LocalScale(), IsAt(Vec2(1)));
}

TEST(Goals, EveryFindAndReleaseIsSavedWithinAFewFrames) {
  EpisodeRig rig({ItemAt("apple", {-2, 0}), ChestAt("Chest", "key", {2, 0})});
  rig.Play();
  for (const auto [name, stored] :
       {std::pair{"Item", R"("isFound":{"Value":true)"}, {"Chest", R"("IsProduced":true)"}}) {
    // The text must be absent before the tap, or finding it afterwards would prove nothing.
    rig.Frames(3);
    EXPECT_THAT(StoredSavedData(rig, "GameProgressUserData"), Not(HasSubstr(stored)));
    rig.TapNode(name);
    rig.Frames(3);
    EXPECT_THAT(StoredSavedData(rig, "GameProgressUserData"), HasSubstr(stored));
  }
}

TEST(Goals, AreAllFoundAtOnceInAnEpisodeSavedThatWay) {
  EpisodeRig rig({ItemAt("apple", {0, 0})});
  const auto& allFound = rig.Record<EpisodeAllFoundMessage>();
  rig.Play();
  EXPECT_THAT(allFound, IsEmpty());
  rig.TapNode("Item");
  EXPECT_THAT(allFound, SizeIs(1));
  // The saved episode has nothing left to find, so playing it again announces the end without a
  // tap.
  rig.Play();
  EXPECT_THAT(allFound, SizeIs(2));
}

TEST(Goals, ForgetTheItemsOfTheEpisodeBefore) {
  EpisodeRig rig({ItemAt("apple", {0, 0})});
  rig.Play();
  // Swaps in a fresh item model for the next Play and keeps the old one alive, so that a find on
  // it shows whether the goals still listen.
  const auto earlier =
      std::exchange(rig.UserModel().Items, std::make_shared<progress::EpisodeItemsUserModel>());
  rig.Play();
  earlier->SingleSearchedItemModels[0]->Find();
  EXPECT_EQ(rig.Get<IEpisodeGoalsModel>().Progresses().At("apple").Current, 0);
}

TEST(GoalsPanel, NamesTheTappedGoalUntilItIsTappedAgainOrThreeSecondsPass) {
  EpisodeRig rig({ItemAt("apple", {0, 0}), ItemAt("nameless", {2, 0})});
  rig.Play();
  const auto shownAfter = [&](size_t cell, double seconds) {
    rig.Tap(rig.GoalCells()[cell]->GetNode());
    rig.Seconds(seconds);
    const auto* bubble = rig.GoalCells()[cell]->GetNode().GetComponentInChildren<ItemNameBubbleView>();
    return bubble ? bubble->TextItemName->GetText() : "";
  };
  EXPECT_EQ(shownAfter(0, 2), "Red Apple");
  EXPECT_EQ(shownAfter(1, 2.9), "nameless");
  // Tapping the open goal closes it. The next tap opens it and 3.1 s run it out, so the one after
  // opens it anew instead of closing it.
  EXPECT_EQ(shownAfter(1, 0), "");
  EXPECT_EQ(shownAfter(1, 3.1), "");
  EXPECT_EQ(shownAfter(1, 0), "nameless");
}

TEST(GoalsPanel, FitsManyGoalsOnTheScreenSideBySide) {
  EpisodeRig rig({ItemAt("apple", {0, 0})});
  rig.Play();
  const auto& row = rig.NodeNamed("Goals").RequireComponent<GoalViewsContainer>();
  for (int i = 0; i < 11; ++i) rig.Get<Instantiator>().Instantiate(row.GoalViewItemTemplate, &row.GetNode());
  rig.Frames();
  float edge = 0;
  for (const GoalViewItem* cell : rig.GoalCells()) {
    const Bounds box = rig.Engine().WorldToScreen(cell->GetNode())->Box(cell->BGRectangle().WorldBounds());
    // The exchange hands over the previous cell's right edge and stores this one's; the first cell
    // is compared with the screen's left edge, 0.
    EXPECT_GT(box.min.x, std::exchange(edge, box.max.x));
  }
  EXPECT_THAT(edge, AllOf(Gt(1000), Lt(1080)));
}

}  // namespace
}  // namespace game::episode
