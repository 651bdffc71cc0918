/*
 * Plays short untimed episodes on a ScoredEpisodeRig and checks what finds earn and how the streak
 * and the floating points look. Saved progress is set before Begin, then finds alternate with
 * Seconds. Scores come from the user model, texts and layers from the nodes in the scene.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "game/episode/messages.h"
#include "game/episode/points/item_points_view.h"
#include "game/episode/points/multiplier_view.h"
#include "support/game/episode/scored_episode_rig.h"

namespace game::episode {
namespace {

using namespace support;
using namespace testing;
using enum ScoredEpisodeRig::Kind;
using Widget = EpisodePointsMultiplierView;

// A streak pays 100, 100, 200, 300 and so on up to 500. After three completed episodes a pause of
// 4 seconds keeps it and 6 breaks it; after two, 6 keeps it and 13 breaks it. A broken streak
// starts over with two finds at 100.
TEST(Streak, ScoresByThePaceOfTheFinds) {
  struct Case {
    int completedEpisodes;
    std::vector<double> pauses;
    std::vector<int> scores;
  };
  for (const Case& run : {Case{3, {4, 4, 4, 4, 4, 4, 4}, {100, 100, 200, 300, 400, 500, 500}},
                          Case{3, {6, 6, 6}, {100, 100, 100}}, Case{2, {6, 6, 6, 13}, {100, 100, 200, 100}},
                          Case{3, {1, 1, 1, 1, 6, 1, 1}, {100, 100, 200, 300, 100, 100, 200}}}) {
    // One apple more than the longest run has finds, so no run ends the episode.
    ScoredEpisodeRig rig(Untimed, 8);
    SavedProgress(rig).CountOfCompletedEpisodesOfAllTypes = run.completedEpisodes;
    rig.Begin();
    std::vector<int> scores;
    for (const double pause : run.pauses) {
      rig.Seconds(pause);
      const int before = rig.UserModel().Points;
      rig.FindApples();
      scores.push_back(rig.UserModel().Points - before);
    }
    EXPECT_EQ(scores, run.scores);
  }
}

TEST(Streak, ItsBarShrinksThenFadesAndStandsStillUnderAWindow) {
  ScoredEpisodeRig rig(Untimed, 4);
  SavedProgress(rig).CountOfCompletedEpisodesOfAllTypes = 3;
  rig.Begin();
  rig.FindApples();
  // The label first shows with the second find and names the factor of the third.
  EXPECT_THAT(rig.TextsOf<Widget>(), IsEmpty());
  rig.FindApples();
  EXPECT_THAT(rig.TextsOf<Widget>(), ElementsAre("x2"));

  const engine::Node& bar = rig.NodeNamed("Bar/Active");
  const float full = bar.Rect().Size().x;
  // Half the bar gone in 2.5 seconds means 5 for all of it, so the 10 seconds under the window
  // have not counted.
  rig.Seconds(2.5);
  rig.OpenWindow();
  rig.Seconds(10);
  EXPECT_NEAR(bar.Rect().Size().x / full, 0.5, 0.01);

  rig.CloseWindow();
  while (bar.RequireComponent<engine::Image>().Alpha() > 0.5) rig.Frames();
  EXPECT_NEAR(bar.Rect().Size().x / full, 0.1, 0.01);
  rig.Seconds(0.3);
  EXPECT_THAT(rig.TextsOf<Widget>(), IsEmpty());
}

TEST(Streak, StaysAboveTheEndWindow) {
  ScoredEpisodeRig rig(Untimed, 3);
  rig.Begin();
  rig.FindApples(2);
  const auto& canvas = rig.Engine().Scenes().Find<Widget>()->GetNode().RequireComponent<engine::Canvas>();
  EXPECT_EQ(canvas.Order().layer, engine::DrawLayer::HUD);
  rig.FindApples();
  // Longer than the 13 seconds that broke a streak above, yet the x3 must still be there.
  rig.Seconds(20);
  EXPECT_THAT(rig.TextsOf<Widget>(), ElementsAre("x3"));
  EXPECT_EQ(canvas.Order().layer, engine::DrawLayer::Windows);
}

TEST(FloatingPoints, CountUpWhileRisingFromTheItemAndAreReused) {
  ScoredEpisodeRig rig(Untimed, 3);
  const auto& scored = rig.Record<EpisodeItemPointsMessage>();
  rig.Begin();
  const engine::Vec2 item = rig.ScreenPointOf(rig.NodeNamed("Apple0"));
  rig.FindApples();
  EXPECT_THAT(rig.TextsOf<ItemPointsView>(), ElementsAre("+50"));
  // The message carries the full 100 while the text has only counted to +50.
  EXPECT_THAT(scored, ElementsAre(Field(&EpisodeItemPointsMessage::Points, 100)));
  const engine::Node& text = rig.Engine().Scenes().Find<ItemPointsView>()->GetNode();
  const engine::Vec2 start = rig.ScreenPointOf(text);
  EXPECT_NEAR(start.x, item.x, 1);
  EXPECT_GT(start.y, item.y);

  rig.Seconds(0.35);
  EXPECT_THAT(rig.TextsOf<ItemPointsView>(), ElementsAre("+100"));
  EXPECT_GT(rig.ScreenPointOf(text).y, start.y);
  rig.Seconds(0.2);
  EXPECT_FALSE(text.IsActive());

  // The node that went inactive must come back, which shows that it is reused.
  rig.FindApples();
  EXPECT_TRUE(text.IsActive());
}

}  // namespace
}  // namespace game::episode
