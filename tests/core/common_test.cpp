/*
 * Tests the small helpers of the core: countdowns, shuffling, cancellation, styling and the
 * helpers for nodes. The countdown tests run on a virtual clock and write what they hear into one
 * string, which shows order and number of reports at once. The node tests start an engine rig,
 * spawn nodes from JSON and let frames pass before they look at the result.
 */
#include <gmock/gmock.h>

#include "core/common/cancellation_sources.h"
#include "core/common/element_style.h"
#include "core/common/node_extensions.h"
#include "core/common/safe_area.h"
#include "core/common/shuffle.h"
#include "core/common/simple_timer.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/sprite_renderer.h"
#include "support/core/core_services.h"
#include "support/runtime/started.h"
#include "support/runtime/virtual_clock.h"

namespace core {
namespace {

using namespace testing;
using engine::Node;
using engine::Vec2;

// Ticks add their number to the string and completion adds an exclamation mark, so "10!" means two
// reports and then the end.
class Countdowns : public Test {
 protected:
  // Empties the string as well, so the next expectation sees just what came after this one.
  std::string Take() { return std::exchange(reports, ""); }

  std::string reports;
  CountdownTick tick = [this](int left) { reports += std::to_string(left); };
  std::function<void()> done = [this] { reports += "!"; };
  support::VirtualClock clock;
  // Built on the clock and declared after it, so that it is destroyed first.
  runtime::TaskScope scope{clock};
};

TEST_F(Countdowns, ReportEverySecondAndCompleteOnce) {
  SimpleTimer timer(scope);
  timer.Start(3, tick, done);
  // The first report does not come from within Start, but once the clock moves.
  EXPECT_EQ(Take(), "");
  clock.Seconds(2.95);
  // The reports fall on seconds 0, 1 and 2; the zero and the completion follow together on second
  // 3.
  EXPECT_EQ(Take(), "321");
  clock.Seconds(0.05);
  EXPECT_EQ(Take(), "0!");
  timer.Resume();
  clock.Seconds(2);
  EXPECT_EQ(Take(), "");

  timer.Start(9, tick, done);
  // A new start replaces the running countdown, so nothing is heard of the 9, and a negative
  // length counts as zero.
  timer.Start(-4, tick, done);
  clock.Seconds(2);
  EXPECT_EQ(Take(), "0!");
}

TEST_F(Countdowns, APauseDropsReportsWithoutShiftingTheBeatAndResumingReportsAtOnce) {
  SimpleTimer timer(scope);
  // A pause made before the start still holds after it.
  timer.Pause();
  timer.Start(9, tick, done);
  clock.Seconds(2.5);
  EXPECT_EQ(Take(), "");
  timer.Resume();
  timer.Resume();
  // The count stood still during the pause. Each of the two calls reports at once and counts on,
  // which gives 9 and then 8.
  EXPECT_EQ(Take(), "98");
  clock.Seconds(0.5);
  // The beat has kept to whole seconds since the start, so the next report comes at second 3 and
  // not one second after resuming.
  EXPECT_EQ(Take(), "7");

  timer.Dispose();
  timer.Resume();
  // Once disposed, the timer cannot be brought back by resuming or starting.
  timer.Start(5, tick, done);
  clock.Seconds(9);
  EXPECT_TRUE(timer.IsStopped());
  EXPECT_EQ(Take(), "");
}

TEST_F(Countdowns, MayBeEndedFromTheirOwnCallbacks) {
  auto timer = std::make_unique<SimpleTimer>(scope);
  // The completion starts the same timer again, and the first tick of that second countdown
  // destroys the timer. Its own completion must then stay out.
  timer->Start(0, tick, [&] { timer->Start(1, [&](int) { timer.reset(); }, done); });
  // Both are declared before the callback below, which disposes them. The countdown from 9 is
  // subscribed first and so reports first in each second.
  runtime::Subscription finishing, stopped = SimpleCountdown::Timer(clock, 9, tick, done);
  finishing = SimpleCountdown::Timer(clock, 2, tick, [&] {
    finishing.Dispose();
    stopped.Dispose();
    reports += "?";
  });
  clock.Seconds(12);
  // Second 0 brings 0 from the timer, then 9 and 2; second 1 brings 8 and 1; second 2 brings 7, 0
  // and the question mark. Nothing follows, as both countdowns were disposed there.
  EXPECT_EQ(Take(), "0928170?");
}

TEST(Shuffle, MakesEveryOrderEquallyLikely) {
  // A fixed seed makes the counts the same in each run.
  runtime::Random random(1);
  std::map<std::string, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::string letters = "abc";
    Shuffle(letters, random);
    ++orders[letters];
  }
  // Three letters have 6 orders, so 1000 of each are expected. The standard deviation is about 29,
  // which puts the limits some 3.5 deviations away.
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(900), Lt(1100))))));
}

TEST(CancellationSources, ANewFlowCancelsThePreviousAndFollowsItsLinks) {
  std::optional<runtime::CancellationTokenSource> flow, outer;
  const auto first = CancelAndCreate(flow);
  const auto failing = first.OnCancelled([] { throw std::runtime_error("a handler failed"); });
  // The argument makes the outer source first, then the call cancels the first flow. The handler's
  // exception must neither escape nor keep the new source from being made.
  const auto second = CancelAndCreateLinkedTokenSource(flow, std::array{CancelAndCreate(outer)});
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(second.IsCancellationRequested());
  CancelAndDispose(outer);
  EXPECT_TRUE(second.IsCancellationRequested());
}

TEST(Styling, FallsBackToMagentaAndSetsAllFourSides) {
  const ElementStyle style = ElementStyle().SetMargins(2).SetBorderColor(ParseHtmlStringToColor("no colour"));
  EXPECT_THAT(style.Margins, Each(2));
  EXPECT_THAT(style.BorderColors, Each(engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(ParseHtmlStringToColor("#00FF00"), (engine::Color{0, 1, 0, 1}));
}

class Nodes : public Test {
 protected:
  Nodes() {
    support::InstallCore(rig);
    rig.Engine().Start();
  }
  support::EngineRig rig;
};

TEST_F(Nodes, ActiveSpritesFadeTogetherUntilCancelled) {
  Node& clouds = rig.Spawn(R"({"components": {"SpriteRenderer": {}}, "children": [
      {"name": "Shown", "components": {"SpriteRenderer": {}}},
      {"name": "Hidden", "active": false, "components": {"SpriteRenderer": {}}}]})");
  const auto alpha = [&](const char* name) {
    return clouds.Find(name)->GetComponent<engine::SpriteRenderer>()->Alpha();
  };
  runtime::CancellationTokenSource source;
  const support::Started<> cancelled(rig.Project().Tasks(),
                                     FadeSpriteRenderers(clouds, 0, 1, source.Token()));
  rig.Seconds(0.5);
  // Halfway through a fade of one second from 1 to 0, so the alpha has to stay near 0.5 during the
  // second that follows.
  source.Cancel();
  rig.Seconds(1);
  EXPECT_TRUE(cancelled.IsDone());
  EXPECT_NEAR(alpha("Shown"), 0.5, 0.02);

  const support::Started<> fade(rig.Project().Tasks(), FadeSpriteRenderers(clouds, 0, 1));
  rig.Seconds(1.05);
  EXPECT_TRUE(fade.IsDone());
  // The dot finds the node itself. The inactive child keeps its alpha of 1.
  EXPECT_THAT((std::array{alpha("."), alpha("Shown"), alpha("Hidden")}), ElementsAre(0, 0, 1));
}

TEST_F(Nodes, APointOfARectangleIsClampedAndTakenToTheWorld) {
  const Node& node =
      rig.Spawn(R"({"scale": 2, "rect": {"size": [100, 40], "pivot": [0.25, 1], "position": [7, 9]}})");
  // The point is clamped to (1, 0). From the pivot that is (1 - 0.25) * 100 = 75 across and (0 -
  // 1) * 40 = -40 up; doubled by the scale and added to the position it gives 7 + 150 and 9 - 80.
  EXPECT_EQ(WorldPositionForNormalizedPointInRect(node.Rect(), {2, -1}), Vec2(157, -71));
}

TEST_F(Nodes, AnAnimatorTellsItsClipsLengths) {
  auto& animator = rig.Spawn(R"({"components": {"Animator": {"Clips": [{"Name": "Tap", "Length": 0.5}],
      "Layers": [{"Default": "Idle", "States": [{"Name": "Idle"}, {"Name": "Tap", "Clip": "Tap"}],
                  "Triggers": [{"Name": "Go", "State": "Tap"}]}]}}})")
                       .RequireComponent<engine::Animator>();
  EXPECT_TRUE(HasParameter(animator, "Go"));
  // The default state has no clip, which counts as a length of 0.
  EXPECT_EQ(CurrentClipDuration(animator, 0), 0);
  animator.SetTrigger("Go");
  // The trigger takes effect at once; no frame passes in between.
  EXPECT_EQ(CurrentClipDuration(animator, 0), 0.5);
  EXPECT_EQ(ClipDurationByAnimationName(animator, "Tap"), 0.5);
  EXPECT_EQ(ClipDurationByAnimationName(animator, "Idle"), 0);
}

TEST_F(Nodes, ASafeAreaPanelFollowsTheScreenOnTheAxesItConformsTo) {
  engine::Screen& screen = rig.Engine().GetScreen();
  screen = {.size = {1000, 2000}, .unsafeLow = {100, 500}};
  const engine::RectTransform& panel =
      rig.Spawn(
             R"({"name": "Top", "rect": {}, "components": {"SafeArea": {"ConformX": false, "Logging": true}}})")
          .Rect();
  // The lower 500 of 2000 are unsafe, which gives 0.25. The unsafe 100 on the x axis are ignored,
  // as the panel does not conform there.
  EXPECT_EQ(panel.AnchorMin(), Vec2(0, 0.25));
  screen.unsafeHigh = {100, 250};
  rig.log.debug.clear();
  rig.Frames(5);
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 0.875));
  // The top anchor is (2000 - 250) / 2000 = 0.875 and the height 2000 - 500 - 250 = 1250. Five
  // frames pass, yet the change is logged once.
  EXPECT_THAT(
      rig.log.debug,
      ElementsAre("New safe area applied to Top: x=0, y=500, w=1000, h=1250 on full extents w=1000, h=2000"));
  EXPECT_NEAR(SafeArea::Simulated(SafeArea::SimDevice::Pixel3XL_LSR, {2000, 1000}).min.x, 115.54, 0.01);

  const runtime::Ref<Node> flat = rig.Spawn(R"({"name": "Flat", "components": {"SafeArea": {}}})");
  rig.Frames();
  // A node without a rectangle is removed with an error that names it, and the reference then
  // reads as empty.
  EXPECT_FALSE(flat);
  EXPECT_THAT(rig.log.errors, ElementsAre(EndsWith("Flat")));
}

TEST_F(Nodes, ARowIsLaidOutOnceMoreAfterItsFirstFrames) {
  const Node& row =
      rig.Spawn(R"({"rect": {}, "components": {"HorizontalLayoutGroup": {}, "AlignHorizontalGroup": {}},
                                  "children": [{"rect": {}}, {"rect": {}}]})");
  rig.Frames(2);
  const Vec2 placed = row.Child(0).Position();
  // Moved away by hand, so it can be back in its place only if another layout pass has run.
  row.Child(0).SetPosition({500, 500});
  rig.Frames();
  EXPECT_EQ(row.Child(0).Position(), placed);
  EXPECT_TRUE(row.GetComponent<engine::HorizontalLayoutGroup>()->IsEnabled());
}

}  // namespace
}  // namespace core
