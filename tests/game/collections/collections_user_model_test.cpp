/*
 * Drives one collection through its reward states, then pins down the JSON in which all
 * collections are saved. The first test records each state change through a subscription, while
 * the second compares a freshly built model with a fixed string, reads that string back and writes
 * it again. The state is not part of the string and is worked out anew after reading.
 */
#include "game/collections/collections_user_model.h"

#include <gmock/gmock.h>

#include "runtime/json.h"

using namespace runtime;
using namespace testing;

namespace game::collections {
namespace {

using enum CollectionState;

TEST(CollectionProgress, IsClaimedOnceAndOnlyWhenComplete) {
  CollectionUserModel box("Box");
  std::vector<CollectionState> states;
  const Subscription following =
      box.State().Subscribe([&](CollectionState state) { states.push_back(state); });
  EXPECT_FALSE(box.TrySetRewardAsClaimed()) << "an empty collection";
  box.SetItem("key", false);
  box.SetItem("bell", true);
  box.SetItem("bell", true);
  EXPECT_FALSE(box.TrySetRewardAsClaimed());
  box.SetItem("key", true);
  EXPECT_TRUE(box.TrySetRewardAsClaimed());
  EXPECT_FALSE(box.TrySetRewardAsClaimed());

  // A claim is remembered: adding the unfound gear returns the state to InProgress, and finding it
  // leads straight to Claimed without passing through WaitClaiming again.
  box.SetItem("gear", false);
  box.SetItem("gear", true);
  EXPECT_FALSE(box.TrySetRewardAsClaimed());
  EXPECT_THAT(states, ElementsAre(InProgress, WaitClaiming, Claimed, InProgress, Claimed));
  EXPECT_THAT(box.Items, SizeIs(3));
}

TEST(CollectionProgress, KeepsItsSavedForm) {
  const std::string saved =
      R"({"NotShownInWindowItemExists":{"Value":true,"HasValue":true},"Collections":{"Box":{"_isClaimed":false,)"
      R"("CollectionID":"Box","Items":[{"ItemID":"key","IsFound":{"Value":true,"HasValue":true},)"
      R"("IsShownAsFoundInWindow":{"Value":false,"HasValue":true}}]}}})";
  AllCollectionsUserModel all;
  all.SetItem("Box", "key", true);
  EXPECT_EQ(ToJson(all), saved);

  auto read = FromJson<AllCollectionsUserModel>(saved, "save");
  EXPECT_EQ(ToJson(read), saved);
  EXPECT_EQ(read.Collections.at("Box").State().Value(), WaitClaiming);
}

}  // namespace
}  // namespace game::collections
