/*
 * Plays scored episodes to their end and checks payment, touch lock, confetti and closing window
 * against the clock. Points and rewards are booked at the last find, the lock holds through a
 * two-second delay, and then the message, the confetti and the window follow.
 */
#include <gmock/gmock.h>

#include "game/episode/finish/confetti.h"
#include "game/episode/finish/end_windows.h"
#include "game/episode/messages.h"
#include "support/game/episode/scored_episode_rig.h"
#include "support/windows/window_services.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

namespace game::episode {
namespace {

using namespace support;
using namespace testing;
using enum ScoredEpisodeRig::Kind;

bool IsLocked(EngineRig& rig) { return rig.Get<windows::ITouchLocker>().IsLocked(); }

TEST(LastFind, PaysAtOnceAndCelebratesTwoSecondsLater) {
  ScoredEpisodeRig rig(Untimed, 3);
  const auto& announced = rig.Record<EpisodeCompletedAndDelayPassedMessage>();
  rig.Begin();
  rig.FindApples(3);
  EXPECT_THAT(rig.Paid(), SizeIs(2));
  EXPECT_EQ(rig.Season().Points, 100 + 100 + 200);
  EXPECT_EQ(rig.Season().StandardEpisodeUserModel.Number, 2);

  // 1.9 s lies just short of the delay; the 0.2 s further on crosses it.
  rig.Seconds(1.9);
  EXPECT_TRUE(IsLocked(rig));
  EXPECT_THAT(OpenWindowNames(rig), IsEmpty());
  EXPECT_THAT(announced, IsEmpty());

  rig.Seconds(0.2);
  EXPECT_THAT(announced, SizeIs(1));
  EXPECT_TRUE(rig.Engine().Scenes().Find<Confetti>());
  // The percentage starts at 0 and counts up, so the end value is checked after the 5 s below.
  EXPECT_THAT(rig.TextsOf<WindowLevelComplete>(), Contains(HasSubstr("0%")));
  EXPECT_FALSE(rig.Get<windows::IWindowsService>().TopmostWindow()->ClosableFromUser());

  rig.Seconds(5);
  EXPECT_FALSE(rig.Engine().Scenes().Find<Confetti>());
  EXPECT_THAT(rig.TextsOf<WindowLevelComplete>(),
              AllOf(Contains(HasSubstr("65")), Contains(HasSubstr("20%"))));
  rig.Tap(WindowNode(rig, "Next"));
  EXPECT_THAT(rig.Get<RecordedFlow>().lobby.entered, SizeIs(1));
  EXPECT_THAT(rig.Paid(), SizeIs(2));
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST(LastFind, LeavesNeitherLockNorWindowBehindWhenTheSceneIsLeft) {
  ScoredEpisodeRig rig(Untimed, 1);
  rig.Begin();
  rig.FindApples();
  ASSERT_TRUE(IsLocked(rig));
  rig.Engine().Scenes().RetireActiveScene();
  EXPECT_FALSE(IsLocked(rig));
  // Three seconds outlast the delay, so a delay that survived the scene would have opened its
  // window by now.
  rig.Seconds(3);
  EXPECT_THAT(OpenWindowNames(rig), IsEmpty());
}

TEST(LastFind, OpensTheWindowAlsoWithoutConfetti) {
  ScoredEpisodeRig rig(Untimed, 1);
  rig.Begin();
  rig.FindApples();
  rig.Seconds(1);
  // Drops the loaded assets and brings back the Common sprites, which leaves ConfettiPS out: one
  // error is logged and the window opens regardless.
  rig.Assets().ReleaseAll(rig.holder);
  rig.LoadGroup("Common", assets::AssetType::Sprite);
  rig.Seconds(2);
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("ConfettiPS")));
  EXPECT_THAT(OpenWindowNames(rig), ElementsAre("WindowLevelComplete"));
}

TEST(EndWindows, FitEveryScreen) {
  for (const auto kind : {Untimed, Timed}) {
    ScoredEpisodeRig rig(kind, 1);
    rig.Begin();
    rig.Seconds(5);
    // A timed episode ends when its 60 s run out, an untimed one at its last find.
    kind == Timed ? rig.Seconds(60) : rig.FindApples();
    rig.Seconds(4);
    for (const engine::Vec2 size : kScreenSizes) {
      rig.Engine().GetScreen().size = size;
      rig.Frames(2);
      EXPECT_THAT(LayoutFaults(rig, WindowNode(rig, ".")), IsEmpty()) << size.x << " x " << size.y;
    }
  }
}

}  // namespace
}  // namespace game::episode
