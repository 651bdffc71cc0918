/*
 * Runs countdown timers against a simulated engine whose clock and focus the tests move by hand. A
 * timer comes from the service, reports its remaining seconds to recorded callbacks and passes
 * through states that the tests read or subscribe to. Behind a timer stands a model with an end
 * moment, whose rounding, one-time setup and JSON form are checked without an engine, as is the
 * text made from leftover seconds.
 */
#include <gmock/gmock.h>

#include "core/network/server_time.h"
#include "core/network/server_time_fetcher.h"
#include "core/timers/timer_format.h"
#include "core/timers/timer_service.h"
#include "core/timers/timers_provider.h"
#include "support/core/core_services.h"
#include "support/runtime/started.h"

namespace core {
namespace {

using namespace testing;
using enum TimerStateEnum;
using TimerPtr = ITimerService::TimerPtr;

class Timers : public Test {
 protected:
  Timers() {
    support::InstallCore(rig);
    rig.Engine().Start();
  }

  ITimerService& Service() { return rig.Get<ITimerService>(); }
  DateTime In(double seconds) { return AddSeconds(ToDateTime(rig.ports.device.now), seconds); }
  TimerCallbacks Recording() {
    return {[this](double left) { ticks.push_back(left); }, [this] { ++finishes; }};
  }
  // Time passes between the two focus changes, so on return a timer must catch up in one step
  // instead of ticking through the gap.
  void StayAway(double seconds) {
    rig.Engine().SetFocus(false);
    rig.Seconds(seconds);
    rig.Engine().SetFocus(true);
  }

  // Declared before the rig and so destroyed after it: a callback that runs while the rig is torn
  // down still finds both counters.
  std::vector<double> ticks;
  int finishes = 0;
  support::EngineRig rig;
};

TEST_F(Timers, CountDownByTheirIntervalAndFinishOneIntervalAfterZero) {
  const auto model = std::make_shared<TimerModel>("tea", In(2), TimerOptions{.TickIntervalSeconds = 1.5f});
  const TimerPtr timer = Service().Create(model, Recording());
  std::vector<TimerStateEnum> states;
  timer->State().Subscribe(rig.Project().Tasks(), [&](TimerStateEnum state) { states.push_back(state); });
  EXPECT_THAT(ticks, ElementsAre(2));
  EXPECT_FALSE(Service().IsActive("tea"));
  timer->Unpause().Pause().Start().Start();
  EXPECT_TRUE(Service().IsActive(*model));

  rig.Seconds(4.4);
  EXPECT_THAT(ticks, ElementsAre(2, 0.5, 0));
  EXPECT_EQ(finishes, 0);
  rig.Seconds(0.1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(model->IsSetup());
  StayAway(2);
  EXPECT_THAT(states, ElementsAre(None, Started, Running, Finished));
  EXPECT_FALSE(Service().IsExist("tea"));
  EXPECT_THAT(rig.Get<ITimersProvider>().Timers(), IsEmpty());
}

// The first timer is never started, yet the shared beat runs from its creation: at 1.25 seconds
// the beat of second 1 has already taken together to 8, while solo is halfway through its own
// first second.
TEST_F(Timers, ASoloTimerKeepsItsOwnBeatWhileOthersShareTheirGroups) {
  const TimerPtr first = Service().Create(9, false, 1);
  rig.Seconds(0.75);
  const TimerPtr together = Service().Create(9, false, 1), solo = Service().Create(9, true, 1);
  together->Start();
  solo->Start();
  rig.Seconds(0.5);
  EXPECT_EQ(together->RemainingSeconds().Value(), 8);
  EXPECT_EQ(solo->RemainingSeconds().Value(), 9);

  // The half second already counted survives the pause: 0.5 before and 0.5 after complete the
  // interval that takes solo to 8.
  solo->Pause();
  rig.Seconds(3);
  solo->Unpause();
  rig.Seconds(0.5);
  EXPECT_EQ(solo->RemainingSeconds().Value(), 8);
}

TEST_F(Timers, OneThatIsDisposedOrLetGoNeverFinishesAndLeavesTheOthersAlone) {
  const auto shared = std::make_shared<TimerModel>(In(1), TimerOptions{.IsSoloTick = true});
  const TimerPtr kept = Service().Create(shared, Recording()),
                 disposed = Service().Create(shared, Recording());
  // The returned pointer dies with this statement and the service does not keep the timer alive,
  // so it never adds to finishes.
  Service().Create("let go", 0, true, 1, Recording())->Start();
  kept->Start();
  disposed->Start().Dispose();
  EXPECT_EQ(Service().TryGetTimer("let go"), nullptr);
  rig.Seconds(3);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(kept->State().Value(), Finished);
}

TEST_F(Timers, ACallbackMayDropItsTimerAndCreateOthersWhichWaitForTheNextFrame) {
  TimerPtr timer, next;
  timer = Service().Create(0, true, 0.001f, {.onFinish = [&] {
                             // Drops the last pointer to the timer while its own callback is still
                             // running.
                             timer.reset();
                             next = Service().Create(5, true, 0.002f, Recording());
                             next->Start();
                           }});
  const TimerPtr inTheLaterGroup = Service().Create(5, true, 0.002f);
  timer->Start();
  rig.Frames();
  EXPECT_THAT(ticks, ElementsAre(5));
  rig.Frames();
  EXPECT_THAT(ticks, SizeIs(2));
}

// Time away counts against paused timers too. Running falls from 45 straight to 15; paused sat out
// the 5 seconds in focus and loses just the 30 away, leaving 20; fixedEnd was never started but
// loses all 35 through its end moment.
TEST_F(Timers, TimeOutOfFocusIsTakenOffByTheWallClock) {
  const TimerPtr running = Service().Create(50, true, 1, Recording()), paused = Service().Create(50, true, 1);
  const TimerPtr fixedEnd = Service().Create(std::make_shared<TimerModel>(In(50)));
  running->Start();
  paused->Start().Pause();
  rig.Seconds(5);
  rig.Engine().SetFocus(false);
  EXPECT_EQ(paused->Unpause().State().Value(), Syncing);
  StayAway(30);
  EXPECT_THAT(ticks, ElementsAre(50, 49, 48, 47, 46, 45, 15));
  EXPECT_EQ(paused->RemainingSeconds().Value(), 20);
  EXPECT_EQ(paused->State().Value(), Paused);
  EXPECT_EQ(fixedEnd->RemainingSeconds().Value(), 15);
  EXPECT_EQ(fixedEnd->State().Value(), None);

  StayAway(60);
  EXPECT_EQ(ticks.back(), 0);
  rig.Seconds(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(Timers, AServerTimerWaitsForTheServerClockAndStandsStillWithoutIt) {
  runtime::CancellationTokenSource impatient;
  const TimerOptions onServer{.IsServerTimeBased = true};
  support::Started<TimerPtr> patient(rig.Project().Tasks(), Service().Create(In(60), onServer));
  support::Started<TimerPtr> cancelled(rig.Project().Tasks(),
                                       Service().Create(In(60), onServer, {}, impatient.Token()));
  rig.Seconds(10);
  // Cancelling does not fail the creation: it yields a timer with 60 - 10 = 50 seconds left, while
  // the other creation goes on waiting.
  impatient.Cancel();
  EXPECT_EQ(cancelled.Result()->RemainingSeconds().Value(), 50);
  EXPECT_FALSE(patient.IsDone());

  rig.ports.preferences.SetInt(ServerTimeFetcher::kUseLocalTimeKey, 1);
  StayAway(0);
  const TimerPtr timer = patient.Result();
  timer->Start();
  rig.Engine().SetFocus(false);
  EXPECT_EQ(timer->State().Value(), Syncing);
  StayAway(20);
  EXPECT_EQ(timer->State().Value(), Running);
  EXPECT_EQ(timer->RemainingSeconds().Value(), 30);
}

// Installs the timer services without the rest of the core, so the creation ends in an error
// instead of waiting for a clock that cannot come.
TEST(ServerTimers, CannotBeMadeWithoutAServerClock) {
  support::EngineRig rig;
  rig.Project().Install<TimerServicesInstaller>();
  rig.Engine().Start();
  const support::Started<TimerPtr> timer(
      rig.Project().Tasks(), rig.Get<ITimerService>().Create(DateTime(), {.IsServerTimeBased = true}));
  EXPECT_EQ(timer.Error(), "Can't  create server based timer. ServerTimeProvider does not exist.");
}

TEST(TimerModel, RoundsHalvesToEvenAndIsSetUpOnlyOnce) {
  const DateTime now{};
  for (const auto& [span, seconds] : {std::pair{2.5, 2}, {3.5, 4}, {0.4, 0}, {-7., 0}})
    EXPECT_EQ(TimerModel(AddSeconds(now, span)).GetDurationSeconds(now), seconds) << span;

  // The minimum date stands for a model not yet set up. The first setup replaces it, so the second
  // is refused and 5 stays.
  TimerModel model(kMinDateTime);
  EXPECT_TRUE(model.TrySetup(now, 5));
  EXPECT_FALSE(model.TrySetup(now, 9));
  EXPECT_EQ(model.GetDurationSeconds(now), 5);
}

TEST(TimerModel, KeepsItsEndMomentInASavedDocument) {
  const std::pair<DateTime, std::string> cases[] = {
      {AddSeconds({}, 1700000000.5), R"({"Time":"2023-11-14T22:13:20.500000Z"})"},
      {kMinDateTime, R"({"Time":"0001-01-01T00:00:00.000000Z"})"}};
  TimerModel read(DateTime{});
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(runtime::ToJson(TimerModel(time)), text);
    runtime::JsonDocument(text, "test").Root().Read(read);
    EXPECT_EQ(read.Time, time);
  }
  for (const char* text : {R"({"Time":"2023-02-30T00:00:00.000000Z"})", R"({"Time":"soon"})"})
    EXPECT_THROW(runtime::JsonDocument(text, "test").Root().Read(read), runtime::JsonError) << text;
}

// Parts that are zero are skipped and the count limits how many are shown: 3725 seconds are 1
// hour, 2 minutes and 5 seconds, cut to two parts. Seconds appear even at zero when a larger part
// precedes them and room remains, as in 1D 00S.
TEST(AdaptiveTimerFormat, ShowsTheLargestPartsThatAreNotZero) {
  const std::tuple<uint64_t, int, const char*> cases[] = {{3725, 2, "01H 02M"}, {90061, 4, "1D 01H 01M 01S"},
                                                          {86400, 2, "1D 00S"}, {59, 3, "59S"},
                                                          {0, 2, ""},           {59, 0, ""}};
  for (const auto& [seconds, count, text] : cases) EXPECT_EQ(AdaptiveTimerFormat(seconds, count), text);
}

}  // namespace
}  // namespace core
