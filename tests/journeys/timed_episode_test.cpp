/*
 * Plays one episode against the clock and ends it in different ways: with all found, at the
 * time-out, after extra time, by quitting and by leaving for the lobby. The fixture starts the
 * episode before each test and checks for errors afterwards. Most tests end in ExpectFinishedOnce,
 * which wants the same coins, points and episode number in the lobby and after a restart, so that
 * no ending pays twice or not at all.
 */
#include <gmock/gmock.h>

#include "game/episode/timer/timer_display.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace testing;

/// The fifth standard episode of Spring: ten items, which pay 40 coins and one more for every two found.
/// Found without a break, the first four score 100, 100, 200 and 300, and all ten 3,600.
class TimedJourney : public Test {
 protected:
  // The player is declared last in the class but is still ready here, because members are
  // initialised before the constructor's body runs.
  TimedJourney() { Start(); }
  void TearDown() override { EXPECT_THAT(player.Errors(), IsEmpty()); }

  void Start() { player.StartEpisode("StandardEpisodePinView", "Spring"); }
  void Find(int count) {
    while (count-- > 0) player.FindItem();
  }
  void WaitForClock(const std::string& time) {
    // Looked up on each call, as an episode must be running and a later one may have another
    // clock.
    const auto clock =
        player.GetEngine().Scenes().Find<game::episode::EpisodeTimerLauncherView>()->TimerToTick;
    player.WaitFor(time, [&] { return clock->CurrentText() == time; }, 70);
  }
  void RunOutOfTime() {
    WaitForClock("0:00");
    player.WaitForWindow("WindowTimeOut");
  }

  /// In the lobby, and again after a restart.
  void ExpectFinishedOnce(int coins, int points) {
    for (const char* when : {"in the lobby", "after a restart"}) {
      SCOPED_TRACE(when);
      player.WaitForLobby();
      EXPECT_EQ(player.Coins(), coins);
      EXPECT_EQ(Spring().Points, points);
      // The pool has moved on from the fifth episode to the sixth, whose own points start at zero.
      EXPECT_EQ(Spring().StandardEpisodeUserModel.Number, 6);
      EXPECT_EQ(Spring().StandardEpisodeUserModel.Points, 0);
      EXPECT_EQ(player.Progress().CountOfCompletedEpisodesOfAllTypes, 1);
      EXPECT_FALSE(player.Progress().PendingStandardEpisodeToFinish);
      player.Restart();
    }
  }

  // Looked up anew each time, because a restart loads the progress again and a kept reference
  // could be left dangling.
  game::progress::SeasonUserModel& Spring() { return *player.Progress().FindSeason("Spring"); }

  support::Player player{
      support::SavedGame{.story = "3", .seasons = {{.id = "Spring", .standardEpisode = 5}}, .coins = 0}};
};

TEST_F(TimedJourney, AllFoundInTime) {
  player.FindAllItems();
  player.WaitForWindow("WindowTimeOut");
  EXPECT_TRUE(player.Reads("You found 10/10"));
  EXPECT_FALSE(player.Reads("+30"));
  player.LeaveEndWindow();
  ExpectFinishedOnce(45, 3600);
}

TEST_F(TimedJourney, TimeOutAndDecline) {
  Find(3);
  RunOutOfTime();
  player.Back();
  // Going back must not close this window; the wait gives it time to do so wrongly.
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("WindowTimeOut"));
  player.LeaveEndWindow();
  // An odd find counts as a full pair: three finds pay 40 + 2 = 42 coins. They score 100 + 100 +
  // 200 = 400.
  ExpectFinishedOnce(42, 400);
}

TEST_F(TimedJourney, ExtraTimeToTheEnd) {
  Find(3);
  RunOutOfTime();
  player.TapInWindow("ExtraTime");
  Find(4);
  RunOutOfTime();
  EXPECT_TRUE(player.Reads("You found 7/10"));
  EXPECT_FALSE(player.Reads("+30"));
  player.LeaveEndWindow();
  // Seven finds pay 40 + 4 = 44 coins. The time-out breaks the streak, so the four finds after it
  // score 100 + 100 + 200 + 300 = 700 from the start again.
  ExpectFinishedOnce(44, 400 + 700);
}

TEST_F(TimedJourney, ExtraTimeAndAllFound) {
  Find(6);
  RunOutOfTime();
  // The six finds are paid as soon as the time is out, 40 + 3 = 43, before the player chooses.
  // Extra time then adds only the difference, up to 45 for ten.
  EXPECT_EQ(player.Coins(), 43);
  player.TapInWindow("ExtraTime");
  player.FindAllItems();
  player.LeaveEndWindow();
  ExpectFinishedOnce(45, 1600 + 700);
}

TEST_F(TimedJourney, QuitAtTheTimeOutWindow) {
  Find(3);
  RunOutOfTime();
  player.Restart();
  ExpectFinishedOnce(42, 400);
}

TEST_F(TimedJourney, BackToTheLobbyInTheLastSecondOfExtraTime) {
  Find(3);
  RunOutOfTime();
  player.TapInWindow("ExtraTime");
  WaitForClock("0:01");
  player.Frames(56);
  player.GoBackToLobby();
  player.Wait(3);
  // The time had run out once already, so the three finds stay paid and the episode counts as
  // finished, though the player left during extra time.
  ExpectFinishedOnce(42, 400);
}

TEST_F(TimedJourney, BackToTheLobbyInTheLastFramesEndsNothing) {
  // The tap takes two frames, so the last of these is released in the frame that ends the minute.
  for (const int frames : {50, 56, 57, 58}) {
    SCOPED_TRACE(frames);
    Find(1);
    WaitForClock("0:01");
    // By the count above, the last second has 58 + 2 = 60 frames, so 58 puts the release of the
    // tap on the very frame in which the time ends. Leaving still has to win: no window, no pay,
    // and the episode stays the fifth.
    player.Frames(frames);
    player.GoBackToLobby();
    // Lets a time-out that was already under way show itself, as a window or as locked touches.
    player.Wait(3);
    EXPECT_THAT(player.State().windows, IsEmpty());
    EXPECT_FALSE(player.State().touchLocked);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(Spring().Points, 0);
    EXPECT_EQ(Spring().StandardEpisodeUserModel.Number, 5);
    EXPECT_FALSE(player.Progress().PendingStandardEpisodeToFinish);
    // The next round needs a running episode, like the one the fixture started for the first.
    Start();
  }
}

}  // namespace
