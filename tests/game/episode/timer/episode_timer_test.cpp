/*
 * Plays a one-minute episode from its introduction to the time-out window and checks the clock,
 * the pauses, the payments and the extra time. The fixture begins the episode in its constructor,
 * so each test starts inside the introduction and has to let it pass before finds or taps can
 * count. Time moves by Seconds or by RunTo, which stops at a given clock text. The outcome is read
 * from the clock, the open windows, the saved progress and the rewards paid.
 */
#include "game/episode/timer/episode_timer.h"

#include <gmock/gmock.h>

#include "game/episode/finish/end_windows.h"
#include "game/episode/messages.h"
#include "game/episode/timer/gameplay_pause.h"
#include "game/episode/timer/timer_display.h"
#include "support/game/episode/scored_episode_rig.h"
#include "support/windows/window_services.h"

namespace game::episode {
namespace {

using namespace support;
using namespace testing;

class TimedEpisode : public Test {
 protected:
  // Slightly more than the 4.5 seconds (0.5 + 4 × 0.95 + 0.2) after which the first test sees only
  // the clock.
  static constexpr double kIntroduction = 4.6;

  TimedEpisode() { rig.Begin(); }
  void TearDown() override { EXPECT_THAT(rig.log.errors, IsEmpty()); }

  std::vector<std::string> Display() { return rig.TextsOf<EpisodeTimerLauncherView>(); }
  engine::Text& Clock() {
    return rig.Engine().Scenes().Find<EpisodeTimerLauncherView>()->TimerToTick->Text();
  }
  // Stops at the first frame that shows the time, so nearly all of that second is still left. The
  // cap on frames turns a time that never comes into a failed assertion instead of an endless
  // loop.
  void RunTo(const std::string& time) {
    for (int frames = 0; frames < 70 * 60 && Clock().GetText() != time; ++frames) rig.Frames();
    ASSERT_EQ(Clock().GetText(), time);
  }
  /// Each payment, which must be in coins.
  std::vector<int> Payments() {
    std::vector<int> coins;
    // The cast is to a reference, so a reward of another kind throws std::bad_cast and fails the
    // test.
    for (const auto& reward : rig.Paid())
      coins.push_back(dynamic_cast<const rewards::RewardCurrency&>(*reward).Value);
    return coins;
  }

  ScoredEpisodeRig rig{ScoredEpisodeRig::Kind::Timed, 10};
};

TEST_F(TimedEpisode, ItsIntroductionCountsInAndCatchesTouches) {
  EXPECT_THAT(Display(), IsSupersetOf({"1:00", "Starting in 3"}));
  rig.Seconds(0.5);
  // Every step of the countdown gets a tap on an apple. The zero points below prove that none came
  // through, and the same tap earns 100 once the introduction is over.
  for (const char* text : {"Starting in 3", "Starting in 2", "Starting in 1", "Start!"}) {
    EXPECT_THAT(Display(), Contains(text));
    rig.TapNode("Apple0");
    rig.Seconds(0.95);
  }
  EXPECT_EQ(rig.UserModel().Points, 0);

  rig.Seconds(0.2);
  EXPECT_THAT(Display(), ElementsAre("1:00"));
  rig.Seconds(1);
  EXPECT_THAT(Display(), ElementsAre("0:59"));
  rig.TapNode("Apple0");
  EXPECT_EQ(rig.UserModel().Points, 100);
}

TEST_F(TimedEpisode, TheLastTenSecondsAreRedAndExtraTimeIsNot) {
  RunTo("0:11");
  const engine::Color usual = Clock().GetColor();
  const float size = Clock().FontSize();
  RunTo("0:10");
  EXPECT_EQ(Clock().GetColor(), engine::Color::Parse("#ED635E"));
  EXPECT_EQ(Clock().FontSize(), size - 2);

  // Uses up the ten seconds left and gives the window time to come up.
  rig.Seconds(11);
  rig.Tap(WindowNode(rig, "ExtraTime"));
  RunTo("0:30");
  EXPECT_EQ(Clock().GetColor(), usual);
  EXPECT_EQ(Clock().FontSize(), size);
  // With a tenth of a second left the clock still shows 0:01, so it rounds up and reaches zero
  // only when the time is really over.
  rig.Seconds(29.9);
  EXPECT_EQ(Clock().GetText(), "0:01");
}

TEST_F(TimedEpisode, StandsStillUntilTheLastWindowHasClosed) {
  const auto& pauses = rig.Record<MessageGameplayPauseChanged>();
  RunTo("0:50");
  rig.OpenWindow();
  rig.OpenWindow();
  rig.Seconds(60);
  EXPECT_EQ(Clock().GetText(), "0:50");

  rig.CloseWindow();
  const auto isPaused = [](bool value) { return Field(&MessageGameplayPauseChanged::IsPaused, value); };
  // Two openings give two paused messages, but a single message tells that play goes on.
  EXPECT_THAT(pauses, ElementsAre(isPaused(true), isPaused(true), isPaused(false)));
  RunTo("0:45");
}

// The window closes with less than a second to play, so the time runs out before CloseWindow
// returns. The time-out window must then hold the pause that the closed one gave up.
TEST_F(TimedEpisode, StaysPausedWhenClosingAWindowTakesTheLastSecond) {
  RunTo("0:01");
  rig.OpenWindow();
  rig.CloseWindow();
  EXPECT_THAT(OpenWindowNames(rig), ElementsAre("WindowTimeOut"));
  EXPECT_TRUE(rig.Get<IGameplayPauseProvider>().IsPaused().Value());
}

// The payment is 65 with no finds, and three finds add 2. Extra time must not pay the 65 again:
// the second payment is only the 2 that the further finds added, while the window shows the sum,
// 69.
TEST_F(TimedEpisode, PaysCoinsAloneAndAfterExtraTimeOnlyTheRest) {
  const auto& timerMessages = rig.Record<EpisodeTimerMessage>();
  rig.Seconds(kIntroduction);
  rig.FindApples(3);
  rig.Seconds(61);
  EXPECT_THAT(Payments(), ElementsAre(65 + 2));
  EXPECT_THAT(rig.TextsOf<WindowTimeOut>(), IsSupersetOf({"Time’s up!", "You found 3/10", "3/10"}));
  // Three finds in a streak: 100 + 100 + 200.
  EXPECT_EQ(rig.Season().Points, 400);
  // The episode stays pending while extra time can still be chosen, and is settled at the second
  // end, where the button is gone.
  EXPECT_TRUE(SavedProgress(rig).PendingStandardEpisodeToFinish);

  rig.Tap(WindowNode(rig, "ExtraTime"));
  SettleWindows(rig);
  rig.FindApples(4);
  rig.Seconds(31);
  EXPECT_THAT(Payments(), ElementsAre(65 + 2, 2));
  EXPECT_THAT(rig.TextsOf<WindowTimeOut>(), Contains(HasSubstr("69")));
  EXPECT_FALSE(WindowNode(rig, "ExtraTime").IsActive());
  // The streak starts over in extra time, so four finds give 100 + 100 + 200 + 300.
  EXPECT_EQ(rig.Season().Points, 400 + 700);
  EXPECT_FALSE(SavedProgress(rig).PendingStandardEpisodeToFinish);

  using enum EpisodeTimerMessage::State;
  const auto is = [](auto state) { return Field(&EpisodeTimerMessage::CurrentState, state); };
  EXPECT_THAT(timerMessages, ElementsAre(is(TimeOut), is(Resumed), is(TimeOut)));
}

// All ten apples are found while 0:01 shows. The clock must stop there, or the five seconds that
// follow would bring a time-out and a second payment.
TEST_F(TimedEpisode, TheLastFindInTheLastSecondStopsTheClock) {
  RunTo("0:01");
  rig.FindApples(10);
  rig.Seconds(5);
  EXPECT_EQ(Clock().GetText(), "0:01");
  EXPECT_THAT(Payments(), ElementsAre(65 + 5));
  EXPECT_THAT(rig.TextsOf<WindowTimeOut>(), AllOf(Contains("Well done!"), Not(Contains("Time’s up!"))));
  EXPECT_FALSE(WindowNode(rig, "ExtraTime").IsActive());
}

TEST_F(TimedEpisode, TwoFingersOnTheTimeOutWindowMakeOneChoice) {
  rig.Seconds(kIntroduction + 61);
  const engine::Vec2 extraTime = rig.ScreenPointOf(WindowNode(rig, "ExtraTime"));
  const engine::Vec2 next = rig.ScreenPointOf(WindowNode(rig, "Next"));
  // Both buttons are held down at once, and the first one released decides.
  rig.Press(next, 0);
  rig.Press(extraTime, 1);
  rig.Release(next, 0);
  rig.Release(extraTime, 1);
  // Outlasts the thirty extra seconds, so an episode wrongly resumed would end again and pay
  // twice.
  rig.Seconds(35);
  EXPECT_EQ(SavedProgress(rig).CountOfCompletedEpisodesOfAllTypes, 1);
  EXPECT_THAT(Payments(), ElementsAre(65));
}

TEST_F(TimedEpisode, DoesNotRunOutOnceItsSceneIsLeft) {
  RunTo("0:01");
  rig.Engine().Scenes().RetireActiveScene();
  rig.Seconds(3);
  EXPECT_THAT(Payments(), IsEmpty());
  EXPECT_THAT(OpenWindowNames(rig), IsEmpty());
}

}  // namespace
}  // namespace game::episode
