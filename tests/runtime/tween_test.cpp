/*
 * Checks tweens by letting virtual time pass and comparing the float that they move. To reads the
 * start through a getter and writes each step through a setter, while callbacks and the awaiting
 * routine add notes whose order is compared too. Values on the way are compared within a margin,
 * final ones exactly.
 */
#include "runtime/tween.h"

#include <gmock/gmock.h>

#include "support/runtime/virtual_clock.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tweens : testing::Test {
  Tween To(float end, float duration) { return To(scope, end, duration); }
  Tween To(TaskScope& owner, float end, float duration) {
    return TweenValue(owner, [this] { return value; }, end, duration, [this](float next) { value = next; });
  }
  Tween::Action Note(std::string note) {
    return [this, note] { notes.push_back(note); };
  }
  // Notes "resumed" when the wait ends, by completion or by cancelling; a routine that is dropped
  // instead notes nothing.
  Task<> Await(Tween tween, CancellationToken token = {}) {
    co_await tween.Finished(token);
    notes.emplace_back("resumed");
  }
  float After(double seconds) {
    clock.Seconds(seconds);
    return value;
  }

  static constexpr float kClose = 1e-3f;
  support::VirtualClock clock;
  float value = 0;
  std::vector<std::string> notes;
  TaskScope scope{clock};
};

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheDelayAndEndExactly) {
  scope.Start(Await(To(10, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"))));
  // Set during the delay, so the tween runs from 2 and not from 0: after one second half of its
  // way is done, 2 + 8 / 2 = 6.
  value = 2;
  EXPECT_NEAR(After(1), 6, kClose);
  EXPECT_EQ(After(0.5), 10);
  EXPECT_THAT(notes, ElementsAre("complete", "kill", "resumed"));
}

TEST_F(Tweens, PauseKillAndCancelLeaveTheValueWhereItIs) {
  CancellationTokenSource source;
  const Tween tween = To(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  scope.Start(Await(tween, source.Token()));
  clock.Seconds(0.2);
  tween.Pause();
  EXPECT_NEAR(After(1), 2, kClose);
  tween.Play();
  clock.Seconds(0.2);
  // Cancelling the wait kills the tween as well: it stays at 4, after 0.4 seconds at 10 a second,
  // and no completion is noted.
  source.Cancel();
  EXPECT_NEAR(After(1), 4, kClose);
  EXPECT_THAT(notes, ElementsAre("kill", "resumed"));
}

TEST_F(Tweens, LosingTheOwnerOrTheTargetRunsNoCallbackAndResumesNobody) {
  struct Target : Trackable {};
  auto target = std::make_unique<Target>();
  auto owner = std::make_unique<TaskScope>(clock);
  const auto waiting = {
      scope.Start(Await(To(*owner, 1, 1).OnComplete(Note("complete")).OnKill(Note("kill")))),
      scope.Start(Await(To(1, 1).SetTarget(*target).OnKill(Note("kill"))))};
  // Destroys its own scope and the other tween's target from within an update, so both losses fall
  // in the middle of a step.
  To(*owner, 1, 1).OnUpdate([&] {
    owner.reset();
    target.reset();
  });
  clock.Seconds(2);
  EXPECT_THAT(notes, IsEmpty());
  for (const WeakSubscription& routine : waiting) EXPECT_FALSE(routine.IsLive());
}

TEST_F(Tweens, AYoyoComesBack) {
  To(10, 1).SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("step"));
  // A quarter of the way back: 10 - 2.5 = 7.5.
  EXPECT_NEAR(After(1.25), 7.5f, kClose);
  EXPECT_EQ(After(5), 0);
  EXPECT_THAT(notes, ElementsAre("step", "step"));
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnAndStartsOverOnEachLoop) {
  // One loop lasts 0.5 + 1 + 0.5 = 2 seconds. At 1 second the rise is half done, at 1.75 the fall
  // from 10 to 4 stands at 7, at 2.25 the second loop is back at 0 in its interval, and at 3 it
  // shows 5 again.
  Sequence(scope)
      .AppendCallback(Note("start"))
      .AppendInterval(0.5f)
      .Append(To(10, 1).OnComplete(Note("up")))
      .Append(To(4, 0.5f))
      .SetLoops(Tween::kForever);
  EXPECT_NEAR(After(1), 5, kClose);
  EXPECT_NEAR(After(0.75), 7, kClose);
  EXPECT_EQ(After(0.5), 0);
  EXPECT_NEAR(After(0.75), 5, kClose);
  EXPECT_THAT(notes, ElementsAre("start", "up", "start"));
}

TEST_F(Tweens, CompletingASequenceRunsAllOfIt) {
  float joined = 0;
  // No frame passes here: Complete brings all parts to their end at once. The joined tween lasts
  // two seconds beside one and must still reach 5.
  Sequence(scope)
      .Append(To(1, 1))
      .Join(TweenFromTo(scope, 0.f, 5.f, 2, [&](float next) { joined = next; }))
      .Append(To(3, 1))
      .OnComplete(Note("complete"))
      .Complete();
  EXPECT_EQ(value, 3);
  EXPECT_EQ(joined, 5);
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST(Eases, PassThroughTheirKnownPoints) {
  struct Point {
    const char* ease;
    float t;
    float value;
  };
  // The first element names its type, from which that of the whole list is deduced. Back and
  // Elastic overshoot, so results below 0 and above 1 are expected.
  for (auto [name, t, value] : {Point{"InQuad", .5f, .25f},
                                {"OutCubic", .5f, .875f},
                                {"InQuart", .5f, .0625f},
                                {"OutQuint", .5f, .96875f},
                                {"InOutSine", .5f, .5f},
                                {"InExpo", .5f, .03125f},
                                {"OutExpo", .5f, .96875f},
                                {"InOutCirc", .25f, .066987f},
                                {"OutBack", .5f, 1.0877f},
                                {"InOutBack", .25f, -.099682f},
                                {"OutElastic", .5f, 1.0156f},
                                {"InOutElastic", .25f, .011969f},
                                {"OutBounce", .5f, .7656f}})
    EXPECT_NEAR(Evaluate(*ParseEnum<Ease>(name), t), value, 1e-4f) << name << " at " << t;
}

}  // namespace
}  // namespace runtime
