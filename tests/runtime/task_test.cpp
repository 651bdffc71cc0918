/*
 * Checks how coroutines run under a TaskScope that a virtual clock drives. The fixture's small
 * routines are nested into one another to form most cases, and leave their traces in the notes,
 * the count of freed frames and the captured log. A test starts them, moves the clock and reads
 * those traces.
 */
#include <gmock/gmock.h>

#include "runtime/reactive_property.h"
#include "runtime/scope_exit.h"
#include "runtime/task_scope.h"
#include "runtime/waits.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/virtual_clock.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tasks : testing::Test {
  Task<> NoteAfter(Task<> wait, std::string note) {
    // Counts when the frame goes away, whether the routine ran to its end or was destroyed at a
    // wait.
    const ScopeExit unwound([this] { ++framesFreed; });
    co_await wait;
    notes.push_back(note);
  }
  // The action is taken by value because a coroutine keeps its parameters in its frame, where a
  // reference to a caller's temporary could dangle.
  Task<> Do(std::function<void()> action) {
    action();
    co_return;
  }
  Task<> Then(Task<> first, Task<> second) {
    co_await first;
    co_await second;
  }
  Task<int> ValueAfter(int frames, int value) {
    co_await DelayFrames(frames);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
  }
  // The results are written once all tasks have succeeded; a negative value makes its task throw
  // and leaves them untouched.
  Task<> Gather(std::vector<int> values, std::vector<int>* results) {
    std::vector<Task<int>> tasks;
    for (int value : values) tasks.push_back(ValueAfter(std::abs(value), value));
    *results = co_await WhenAll(std::move(tasks));
  }

  support::LogCapture log;
  support::VirtualClock clock;
  std::vector<std::string> notes;
  int framesFreed = 0;
  // Declared last and so destroyed first: routines that it still holds count their freed frames in
  // a member above.
  TaskScope scope{clock};
};

TEST_F(Tasks, RunAtOnceUpToTheFirstWaitAndWakeOnTheExactFrame) {
  scope.Start(Then(Do([&] { notes.emplace_back("begun"); }), NoteAfter(Delay(0.5), "woke")));
  // Half a second is 30 frames at 60 a second, so the 29th must not wake it.
  clock.Frames(29);
  EXPECT_THAT(notes, ElementsAre("begun"));
  clock.Frames();
  EXPECT_THAT(notes, ElementsAre("begun", "woke"));
}

TEST_F(Tasks, OneFrameEndsOneConditionalWaitNotAChainOfThem) {
  const auto always = [] { return true; };
  scope.Start(Then(NoteAfter(WaitUntil(always), "first"), NoteAfter(WaitUntil(always), "second")));
  clock.RunTimers();
  EXPECT_THAT(notes, IsEmpty());
  clock.Frames();
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Tasks, AnEndedScopeFreesItsRoutinesAndResumesNone) {
  Subject<> signal;
  auto inner = std::make_unique<TaskScope>(scope);
  inner->Start(
      WhenAll(NoteAfter(Delay(0.1), "timer"), NoteAfter(IgnoreResult(First<Unit>(signal)), "signal")));
  inner->After(0, [&] { notes.emplace_back("after"); });
  // Clearing the outer scope ends the inner one, which frees both waiting routines at once and
  // lets nothing start there afterwards, not even a routine without a wait.
  scope.Clear();
  EXPECT_EQ(framesFreed, 2);
  inner->Start(Do([&] { notes.emplace_back("late"); }));
  signal.Emit();
  clock.Seconds(1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tasks, ARoutineThatDestroysItsOwnScopeStopsAtItsNextWait) {
  auto own = std::make_unique<TaskScope>(clock);
  // The routine is running when its scope goes, so it carries on for a while: it notes "went on",
  // enters the last NoteAfter and is freed at the wait there, which makes two counted frames.
  own->Start(Then(NextFrame(),
                  Then(NoteAfter(Do([&] { own.reset(); }), "went on"), NoteAfter(NextFrame(), "never"))));
  clock.Frames(3);
  EXPECT_THAT(notes, ElementsAre("went on"));
  EXPECT_EQ(framesFreed, 2);
}

TEST_F(Tasks, WhenAllKeepsTheOrderOfResultsAndLogsAFailure) {
  std::vector<int> results;
  std::vector<int> failed;
  scope.Start(Gather({3, 1, 2}, &results));
  scope.Start(Gather({1, -2}, &failed));
  clock.Frames(3);
  EXPECT_THAT(results, ElementsAre(3, 1, 2));
  EXPECT_THAT(failed, IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre("negative"));
}

TEST_F(Tasks, ACancelledWaitEndsItsRoutineQuietly) {
  CancellationTokenSource outer;
  const CancellationTokenSource linked(std::array{outer.Token()});
  const WeakSubscription routine = scope.Start(NoteAfter(Delay(1, linked.Token()), "woke"));
  outer.Cancel();
  EXPECT_FALSE(routine.IsLive());
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Tasks, WaitingForAReactiveValueThatAlreadyFitsTakesNoFrame) {
  const ReactiveProperty<bool> ready(true);
  scope.Start(NoteAfter(IgnoreResult(First(ready.Where(std::identity()))), "ready"));
  EXPECT_THAT(notes, ElementsAre("ready"));
}

TEST_F(Tasks, APeriodicTimerKeepsItsRhythmAndAFailingOneSparesTheOthers) {
  std::vector<int64_t> frames;
  scope.After(0, [] { throw std::runtime_error("broken"); });
  // The first call comes on frame 1, yet the next ones fall on 60 and 120, not 61 and 121, since
  // the rhythm does not shift with that late start.
  scope.Every(0, 1, [&] { frames.push_back(clock.Frame()); });
  clock.Seconds(2);
  EXPECT_THAT(frames, ElementsAre(1, 60, 120));
  EXPECT_THAT(log.errors, ElementsAre("broken"));
}

TEST_F(Tasks, AStallCountsAsAThirdOfASecondAndNoStepIsZero) {
  clock.Advance(10);
  EXPECT_DOUBLE_EQ(clock.Time(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 10);
  clock.Advance(0);
  EXPECT_GT(clock.DeltaTime(), 0);
}

}  // namespace
}  // namespace runtime
