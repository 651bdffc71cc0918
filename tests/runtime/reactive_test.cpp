/*
 * Checks what subscribers hear from subjects, reactive values, operators and a dictionary. Tests
 * route their streams into one shared list, so the order between streams counts as well as the
 * values. Time passes when a test moves the virtual clock, not by itself.
 */
#include <gmock/gmock.h>

#include "runtime/reactive_collections.h"
#include "runtime/reactive_property.h"
#include "runtime/stream_operators.h"
#include "support/runtime/virtual_clock.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Streams : testing::Test {
  void Record(const Observable<int>& stream) {
    stream.Subscribe(owner, [this](int value) { heard.push_back(value); });
  }

  support::VirtualClock clock;
  std::vector<int> heard;
  CompositeDisposable owner;
};

TEST_F(Streams, AReactiveValueTellsItsCurrentValueThenOnlyChanges) {
  ReactiveProperty<int> value(1);
  Record(value);
  // Setting the value that it already has is silent, so the first 1 and the second 2 add nothing;
  // the forced 3 is heard again.
  for (int next : {1, 2, 2, 3}) value.Set(next);
  value.SetAndForceNotify(3);
  EXPECT_THAT(heard, ElementsAre(1, 2, 3, 3));
}

TEST_F(Streams, ADeliverySkipsThoseWhoJoinOrLeaveDuringIt) {
  Subject<int> subject;
  Subscription leaver;
  // Runs within Emit(1): the leaver must fall silent before its own turn, and the newcomer must
  // not hear the 1 that is still under way.
  subject.Take(1).Subscribe(owner, [&] {
    leaver.Dispose();
    Record(subject);
  });
  leaver = subject.Subscribe([&] { heard.push_back(-1); });
  subject.Emit(1);
  subject.Emit(2);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Streams, EitherEndMayDieInMidDelivery) {
  auto subject = std::make_unique<Subject<int>>();
  auto listener = std::make_unique<CompositeDisposable>();
  const Observable<int> kept = *subject;
  // The vector lives in the handler itself, so reading it after both resets shows that a running
  // handler is kept alive until it returns.
  kept.Subscribe(*listener, [&, captured = std::vector{7}] {
    listener.reset();
    subject.reset();
    heard.push_back(captured[0]);
  });
  Record(kept);
  subject->Emit(1);
  Record(kept);
  EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(Streams, AFailingHandlerStopsOneDeliveryAndNoMore) {
  Subject<int> subject;
  subject.Take(1).Subscribe(owner, [] { throw std::runtime_error("no"); });
  Record(subject);
  EXPECT_THROW(subject.Emit(1), std::runtime_error);
  subject.Emit(2);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Streams, EachSubscriberOfAnOperatorCountsForItself) {
  Subject<int> subject;
  // The first subscriber loses 1 to Skip and 3 to Where, and 2 and 4 use up its Take. The second
  // starts afresh: it skips 5 and hears 6 as 60.
  const auto chain =
      subject.Skip(1).Where([](int n) { return n != 3; }).Take(2).Select([](int n) { return n * 10; });
  Record(chain);
  for (int n : {1, 2, 3, 4}) subject.Emit(n);
  Record(chain);
  for (int n : {5, 6}) subject.Emit(n);
  EXPECT_THAT(heard, ElementsAre(20, 40, 60));
}

TEST_F(Streams, CombineWaitsForBothAndMergeForNeither) {
  Subject<int> a;
  Subject<int> b;
  Record(CombineLatest<int, int>(a, b).Select([](auto both) { return both.first + both.second; }));
  Record(Merge<int>(a, b));
  a.Emit(1);
  b.Emit(10);
  a.Emit(2);
  EXPECT_THAT(heard, ElementsAre(1, 11, 10, 12, 2));
}

TEST_F(Streams, DelayedValuesComeAFrameLaterUnlessTheSubscriptionEnds) {
  Subject<int> subject;
  Record(DelayFrame<int>(subject, clock));
  subject.Emit(1);
  subject.Emit(2);
  EXPECT_THAT(heard, IsEmpty());
  clock.Frames();
  // Still waiting when the owner is cleared, so the 3 is never delivered.
  subject.Emit(3);
  owner.Clear();
  clock.Frames();
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Streams, AThrottleReportsTheLastValueAfterQuiet) {
  Subject<int> subject;
  Record(ThrottleFrame<int>(subject, clock, 2));
  for (int n : {1, 2, 3}) {
    // Each value restarts the count of two frames, and just one frame has passed since the 3 when
    // the loop ends.
    subject.Emit(n);
    clock.Frames();
  }
  EXPECT_THAT(heard, IsEmpty());
  clock.Frames(5);
  EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(Streams, ADictionaryTellsAddingFromReplacingAndKeepsItsOrder) {
  ReactiveDictionary<std::string, int> map;
  Record(map.ObserveAdd().Select([](const auto& entry) { return entry.second; }));
  Record(map.ObserveReplace().Select([](const auto& entry) { return -entry.second; }));
  map.Set("z", 1);
  map.Set("a", 2);
  map.Set("z", 3);
  EXPECT_THAT(heard, ElementsAre(1, 2, -3));
  EXPECT_EQ(map.begin()->first, "z");
}

}  // namespace
}  // namespace runtime
