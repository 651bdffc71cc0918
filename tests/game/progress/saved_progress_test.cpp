/*
 * Checks the saved-progress models on their own, without starting an engine: the JSON they are
 * stored as, what loading makes of a damaged save, and how seasons, timers and episodes change in
 * memory. The storage tests pass a document through FromJson and ToJson and compare it as text, so
 * a renamed or lost member shows up as a difference. The remaining tests build a model, call its
 * methods and read its fields. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/saved/game_progress_user_model.h"

namespace game::progress {
namespace {

using runtime::FromJson;
using runtime::ToJson;

// Reads the document and writes it back without its layout, so that expected JSON can be spread
// over several lines and still be compared as plain text.
std::string Compact(std::string_view json) { return runtime::JsonDocument(json, "test").Root().Text(); }

TEST(SavedProgress, IsStoredInTheFormThatPlayersSavesHave) {
  EXPECT_EQ(ToJson(GameProgressUserModel()), Compact(R"({
    "SeasonUserModels": [],
    "NarrativeEpisodeUserModel": {"ID": null, "IsCompleted": false, "PendingIDForDialogueFinish": null,
      "PendingIDDialogueStart": null, "Loop": 0, "Points": 0,
      "Items": {"SingleSearchedItemModels": [], "ProducerModels": []}},
    "CountOfCompletedEpisodesOfAllTypes": 0, "PendingStandardEpisodeToFinish": null})"));

  // The two timers hold false beside a history of two entries and true beside an empty one, so the
  // round trip also demands that the stored flag comes back as it was.
  const std::string played = Compact(R"({
    "SeasonUserModels": [{"SeasonID": "Farm", "Points": 150, "Star": 1.5,
      "SeasonTimerModel": {"TimerActive": false, "_completedEpisodesHistory": [0, 1]},
      "SeasonTimerModelUnique": {"TimerActive": true, "_completedEpisodesHistory": []},
      "StandardEpisodeUserModel": {"Number": 7, "Points": 300, "Items": {
        "SingleSearchedItemModels": [{"ID": "egg", "IndexInGroupWithSameID": 1,
          "isFound": {"Value": true, "HasValue": true}, "isMarked": {"Value": false, "HasValue": true}}],
        "ProducerModels": [{
          "ItemsInside": [{"ID": "key", "IndexInGroupWithSameID": 0, "isFound": {"Value": false, "HasValue": true},
            "isMarked": {"Value": true, "HasValue": true}, "IsProduced": true}],
          "ProducerConfig": {"ID": "chest", "SearchedItemId": "key"},
          "isMarked": {"Value": true, "HasValue": true}}]}},
      "StandardEpisodeUserModelUnique": {"Number": 2, "Points": 0,
        "Items": {"SingleSearchedItemModels": [], "ProducerModels": []}}}],
    "NarrativeEpisodeUserModel": {"ID": "2", "IsCompleted": false, "PendingIDForDialogueFinish": "",
      "PendingIDDialogueStart": "2", "Loop": 1, "Points": 100,
      "Items": {"SingleSearchedItemModels": [], "ProducerModels": []}},
    "CountOfCompletedEpisodesOfAllTypes": 12,
    "PendingStandardEpisodeToFinish": {"SeasonID": "Farm", "IsUnique": true, "WithResetNumber": false}})");
  // Both sides have passed through Compact, so a difference means content: a member that FromJson
  // skips or ToJson leaves out would be missing on the left.
  EXPECT_EQ(Compact(ToJson(FromJson<GameProgressUserModel>(played, "save"))), played);
}

TEST(SavedProgress, ADamagedSaveLosesItsNullsAndAbsurdNumbersOnly) {
  // Nulls stand both inside lists and in place of objects, some members are absent, and the
  // numbers lie outside their ranges. Loading has to repair all this without throwing.
  auto progress = FromJson<GameProgressUserModel>(R"({
    "SeasonUserModels": [null, {"SeasonID": "Farm", "Points": -5, "Star": 1e30, "SeasonTimerModel": null,
      "StandardEpisodeUserModel": {"Number": -3, "Points": 2147483647, "Items": {
        "SingleSearchedItemModels": [null, {"ID": "egg", "isFound": null}],
        "ProducerModels": [null, {"ItemsInside": [{"ID": "key"}, null], "ProducerConfig": null}]}}}],
    "NarrativeEpisodeUserModel": {"ID": "2", "Loop": 2147483647, "Items": null},
    "CountOfCompletedEpisodesOfAllTypes": -1, "PendingStandardEpisodeToFinish": {"SeasonID": null}})",
                                                  "save");

  // The null season is dropped. This must be an ASSERT, because GetOrUnlockSeasonUserModel adds a
  // season that is missing, and the checks below would then look at a fresh one.
  ASSERT_EQ(progress.SeasonUserModels.size(), 1u);
  const SeasonUserModel& farm = progress.GetOrUnlockSeasonUserModel("Farm");
  EXPECT_EQ(farm.Points, 0);
  // 1e30 does not fit an int, so the star level has to be limited to 5 before it is converted.
  EXPECT_EQ(farm.StarInt(), 5);
  // Episode numbers start at 1: the stored -3 is raised to it, and the unique model, absent from
  // the document, begins there too.
  EXPECT_EQ(farm.StandardEpisodeUserModel.Number, 1);
  EXPECT_EQ(farm.StandardEpisodeUserModel.Points, kLargestSavedCount);
  EXPECT_EQ(farm.StandardEpisodeUserModelUnique.Number, 1);
  // One item comes from each query, so the null entries beside "egg" and "key" are not counted,
  // and the producer survives its null config.
  EXPECT_EQ(farm.StandardEpisodeUserModel.Items->AllNotFoundSearchedItemsIncludingProduced().size(), 1u);
  EXPECT_EQ(farm.StandardEpisodeUserModel.Items->AllNotProducedNotFoundSearchedItems().size(), 1u);
  EXPECT_EQ(progress.NarrativeEpisodeUserModel.Loop, kLargestSavedCount);
  // Null items load as an empty set, of which it holds that all are found.
  EXPECT_TRUE(progress.NarrativeEpisodeUserModel.Items->AllItemsFound());
  EXPECT_EQ(progress.CountOfCompletedEpisodesOfAllTypes, 0);
  // A pending episode without a season ID could not be finished, so the whole object reads as
  // none.
  EXPECT_FALSE(progress.PendingStandardEpisodeToFinish);
}

TEST(SavedProgress, ASeasonIsUnlockedOnceAndItsPointsAndStarsStayInRange) {
  GameProgressUserModel progress;
  EXPECT_FALSE(progress.IsSeasonUnlocked("Farm"));
  SeasonUserModel& farm = progress.GetOrUnlockSeasonUserModel("Farm");
  progress.GetOrUnlockSeasonUserModel("Coast");
  // The addresses are compared, not the contents: unlocking "Coast" in between must not move
  // "Farm", since callers keep such references.
  EXPECT_EQ(&progress.GetOrUnlockSeasonUserModel("Farm"), &farm);

  constexpr int kMax = std::numeric_limits<int>::max();
  // The steps build on one another: 200, then 200 - 500 held at 0, then 0 + kMax, then 100 more,
  // which stays at kMax instead of overflowing.
  for (auto [added, total] : {std::pair{200, 200}, {-500, 0}, {kMax, kMax}, {100, kMax}}) {
    farm.AddPoints(added);
    EXPECT_EQ(farm.Points, total);
  }
  // A level is set, not added, and its fraction is cut off: 4.99 counts as 4 whole stars, so the
  // stars are not complete yet.
  for (auto [level, whole] : {std::pair{5.7f, 5}, {-1.2f, 0}, {4.99f, 4}}) {
    farm.SetStarLevel(level);
    EXPECT_EQ(farm.StarInt(), whole);
    EXPECT_EQ(farm.AllStarsCompleted(), whole == 5);
  }
}

TEST(SavedProgress, TheTimerFlagFollowsTheHistoryOfCompletions) {
  // N is a narrative completion and S a standard one, oldest first. Order and length both matter:
  // NNNS turns the flag on but NNNNS leaves it off, and SSSSNN has it on until one more N.
  for (auto [completions, active] : {std::pair<std::string, bool>{"NNN", false},
                                     {"NNNS", true},
                                     {"NNNNS", false},
                                     {"SNSN", true},
                                     {"SSS", false},
                                     {"SSSSNN", true},
                                     {"SSSSNNN", false},
                                     {"SSSSSSSS", false},
                                     {"SSSSSSSSS", true}}) {
    // A fresh timer for each row, because the history accumulates.
    SeasonTimerModel timer;
    for (char type : completions)
      timer.AddCompletedEpisodeType(type == 'N' ? flow::EpisodeType::Narrative : flow::EpisodeType::Standard);
    EXPECT_EQ(timer.TimerActive, active) << completions;
  }
}

TEST(SavedProgress, CompletingMovesOnAndLeavesTheOldItemsToThoseWhoShowThem) {
  StandardEpisodeUserModel standard;
  standard.Number = 7;
  standard.Points = 1200;
  // A second holder of the same items, as a view has while it still shows the finished episode.
  const auto shown = standard.Items;
  shown->SingleSearchedItemModels.push_back(std::make_shared<SearchedItemModel>("egg", 0));
  // Complete gives the model a new, empty set instead of clearing the old one, so `shown` keeps
  // its egg.
  standard.Complete();
  EXPECT_EQ(standard.Number, 8);
  EXPECT_EQ(standard.Points, 0);
  EXPECT_TRUE(standard.Items->SingleSearchedItemModels.empty());
  EXPECT_EQ(shown->SingleSearchedItemModels.size(), 1u);

  NarrativeEpisodeUserModel story;
  story.Activate("1");
  story.Complete();
  // Activating "2" clears the completed flag but keeps "1" pending for its closing dialogue, so
  // both dialogues are still due.
  story.Activate("2");
  EXPECT_FALSE(story.IsCompleted);
  EXPECT_EQ(story.PendingIDForDialogueFinish, "1");
  EXPECT_EQ(story.PendingIDDialogueStart, "2");
}

}  // namespace
}  // namespace game::progress
