/*
 * Tests the connection probe, the server time with its countdown to midnight, and the retry loop.
 * Tests on Online send real requests to a server on loopback and move two kinds of time
 * separately: Await polls the sockets, while the rig's Frames and Seconds advance the game. The
 * others use the rig's own HTTP port, which records the requested addresses. Most tests change the
 * server's answer between two steps, so the order of serving, waiting and advancing decides which
 * request gets which answer.
 */
#include <gmock/gmock.h>

#include "core/network/demon_service.h"
#include "core/network/net_checker.h"
#include "core/network/server_time.h"
#include "core/network/server_time_fetcher.h"
#include "core/network/simulated_net_checker.h"
#include "platform/http_client.h"
#include "support/core/core_services.h"
#include "support/platform/loopback_server.h"
#include "support/runtime/started.h"

namespace core {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum NetworkStatus;
using support::LoopbackServer;
using support::Started;

const std::string kCheckPath = "/generate_204";
const std::string kTimePath = "/session/timestamp";
const std::string kTimeReply = R"({"timestamp":1700000000.5})";
// The instant in the reply above, 1700000000.5 seconds, written in milliseconds.
constexpr DateTime kReplyTime{1'700'000'000'500ms};

/// The real client against a server on loopback. Game time stands still while a test waits for a socket.
struct Online {
  explicit Online(LoopbackServer::Scheme scheme = LoopbackServer::Scheme::Http, bool trusted = false)
      : server(scheme),
        http(trusted ? platform::MakeHttpClient(server.CertificateFile()) : platform::MakeHttpClient()) {
    server.Serve(kCheckPath, "", 204);
    server.Serve(kTimePath, kTimeReply);
  }

  /// Without `Engine().Start()` nothing is sent unasked.
  void Install(float probeTimeout = 30) {
    // The settings are read here, so a test that changes them has to do so before installing.
    auto config = NetCheckerConfigurationModel::Default(rig.Get<engine::AppSettings>());
    config.Timeout = probeTimeout;
    rig.Project().Install<LoggerInstaller>();
    rig.Project().Install<ServerTimeInstaller>();
    rig.Project().Install<NetworkServicesInstaller>(config);
  }
  void Start() {
    Install();
    rig.Engine().Start();
  }
  // Returns nothing because ASSERT_TRUE can leave only a void function.
  void Await(const std::function<bool()>& done) {
    ASSERT_TRUE(support::PumpUntil([this] { http->Poll(); }, done));
  }
  template <class T>
  T Finish(runtime::Task<T> task) {
    // The task is started first and the client then polled until it ends, so the caller gets a
    // plain result.
    Started<T> started(rig.Project().Tasks(), std::move(task));
    Await([&] { return started.IsDone(); });
    return started.Result();
  }
  void AwaitSync() {
    Await([this] { return Clock().IsSynced().Value(); });
  }
  void AwaitRequests(const std::string& path, int count) {
    Await([&] { return Requests(path) >= count; });
  }

  // Counts exact matches of the path among the requests that have reached the server.
  long Requests(const std::string& path) { return std::ranges::count(server.Requests(), path); }
  INetworkStatusFacade& Probe() { return rig.Get<INetworkStatusFacade>(); }
  IServerTimeProvider& Clock() { return rig.Get<IServerTimeProvider>(); }
  NetworkStatus Check() { return Finish(Probe().CheckConnectionAsync()); }
  std::optional<DateTime> Fetch() { return Finish(rig.Get<IServerTimeFetcher>().GetTime()); }

  // The order matters: the client may need the server's certificate, and the rig takes the
  // server's addresses and the client. They are destroyed in the reverse order.
  LoopbackServer server;
  std::unique_ptr<engine::IHttpClient> http;
  support::EngineRig rig{
      {.settings = {.timeServerUrl = server.Url(), .connectivityCheckUrl = server.Url(kCheckPath)},
       .http = http.get()}};
};

struct Network : Test, Online {};

TEST_F(Network, TheProbeTellsAnOpenConnectionFromAPortalAndFromNone) {
  // Await does not move the game clock, so the stalled check further down has to end by this
  // timeout in real time. One second keeps the test short.
  Install(/*probeTimeout=*/1);
  EXPECT_EQ(Check(), Connected);
  EXPECT_EQ(Check(), Connected);
  // Two checks with the same result make one line, since only a change is reported.
  EXPECT_THAT(rig.log.debug, ElementsAre("[NetCheckerAsync] OnConnectionStatusChanged: Connected"));

  // Answers that arrive but differ from an empty 204, by status, by body or by both. The last body
  // is 1 << 20 bytes, a full mebibyte.
  const std::pair<std::string, int> portals[] = {
      {"", 200}, {"Log in", 200}, {"", 503}, {std::string(1 << 20, 'x'), 200}};
  for (const auto& [body, status] : portals) {
    server.Serve(kCheckPath, body, status);
    EXPECT_EQ(Check(), WalledGarden) << status << " with " << body.size() << " bytes";
  }
  // A server that accepts and stays silent counts as no connection, just like one that refuses; a
  // portal has to answer something.
  server.Stall(kCheckPath);
  EXPECT_EQ(Check(), NoConnection);
  server.Serve(kCheckPath, "", 204);
  EXPECT_EQ(Check(), Connected);
  server.Refuse();
  EXPECT_EQ(Check(), NoConnection);
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(Network, TheProbeComparesTheBodyExactly) {
  // Set before Install, which reads the settings into the probe's configuration.
  rig.Get<engine::AppSettings>().connectivityExpectedStatus = 200;
  rig.Get<engine::AppSettings>().connectivityExpectedBody = "Success";
  Install();
  // A line break at the end is enough to make the body a different one.
  for (const auto& [body, status] : {std::pair{"Success", Connected}, {"Success\n", WalledGarden}}) {
    server.Serve(kCheckPath, body);
    EXPECT_EQ(Check(), status);
  }
}

TEST_F(Network, ACancelledCheckSignalsATimeoutAndLeavesTheStatus) {
  Install();
  // Gives the probe a known status, which the cancelled check then has to return.
  Check();
  server.Stall(kCheckPath);
  int timeouts = 0;
  Probe().OnCheckTimeout().Subscribe(rig.Project().Tasks(), [&] { ++timeouts; });
  runtime::CancellationTokenSource source;
  Started<NetworkStatus> check(rig.Project().Tasks(), Probe().CheckConnectionAsync(source.Token()));
  source.Cancel();
  // The client is not polled after the cancellation, so the check must end on its own at once.
  EXPECT_EQ(check.Result(), Connected);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(rig.log.debug.back(), "[NetCheckerAsync] OnCheckTimeout");
}

TEST(Https, OnlyAServerWithATrustedCertificateIsBelieved) {
  for (const bool trusted : {false, true}) {
    // A new server and client for each case, so that no connection is carried over.
    Online online(LoopbackServer::Scheme::Https, trusted);
    online.Install();
    // A refused certificate counts as no connection and not as a portal, and the time is not taken
    // from such a server either.
    EXPECT_EQ(online.Check(), trusted ? Connected : NoConnection);
    EXPECT_EQ(online.Fetch().has_value(), trusted);
  }
}

TEST_F(Network, TheTimeIsReadByPositionAndAnythingElseIsAFailedFetch) {
  Install();
  // The first 13 characters and the last one are dropped and the rest is read as a number. The
  // opening of the usual reply is 13 characters long, and so is the text in the third reply.
  // Spaces and an exponent are accepted.
  for (const char* reply :
       {R"({"timestamp":1700000000.5})", R"({"timestamp": 1.7000000005e9 })", "any 13 chars:1700000000.5!"}) {
    server.Serve(kTimePath, reply);
    EXPECT_EQ(Fetch(), kReplyTime) << reply;
  }
  // Besides text that is no plain number, this holds values that parse but fit no date, and 1e999,
  // which exceeds the range of a double.
  for (const char* number :
       {"", "soon", "17x", "\"17\"", "nan", "inf", "-inf", "1e999", "1e30", "253402300800", "-7e10"}) {
    // Doubled braces stand for single ones in the format, so the reply is well formed around the
    // bad number.
    server.Serve(kTimePath, fmt::format(R"({{"timestamp":{}}})", number));
    EXPECT_EQ(Fetch(), std::nullopt) << number;
  }
  for (const char* reply : {"{}", R"({"timestamp":)"}) {
    server.Serve(kTimePath, reply);
    EXPECT_EQ(Fetch(), std::nullopt) << reply;
  }
  // Just the replies too short to be cut are logged: "{}" as a whole, and the other with nothing
  // left after its 13 characters. The bad numbers above leave no line.
  EXPECT_THAT(rig.log.debug, ElementsAre("TIME{}", "TIME"));

  server.Serve(kTimePath, kTimeReply, 500);
  EXPECT_EQ(Fetch(), std::nullopt);
  server.Refuse();
  EXPECT_EQ(Fetch(), std::nullopt);
  // A bad status and a refused connection make one error each. The unreadable replies before them
  // made none.
  EXPECT_THAT(rig.log.errors, ElementsAre(StartsWith("Error time parse "), StartsWith("Error time parse ")));

  // With this preference the device's time is returned, although the server still refuses
  // connections.
  rig.ports.preferences.SetInt("debug.games.quavel.use_local_time", 1);
  EXPECT_EQ(Fetch(), ToDateTime(rig.ports.device.now));
}

TEST_F(Network, TheClockSynchronizesOnConnectingAndRunsOnWhenTheConnectionIsLost) {
  Start();
  // Before the first synchronization the device clock stands in.
  EXPECT_EQ(Clock().ServerTime(), ToDateTime(rig.ports.device.now));
  EXPECT_EQ(Finish(Clock().GetServerTime()), kReplyTime);
  EXPECT_TRUE(Clock().IsSyncedWithInternetConnection());
  // With two checks sent, the answer changed below is met by the next one.
  AwaitRequests(kCheckPath, 2);

  server.Serve(kCheckPath, "Log in");
  // Advances frames instead of just polling, because the next check waits in game time.
  ASSERT_TRUE(support::PumpUntil([&] { rig.Frames(); }, [&] { return !Clock().IsSynced().Value(); }));
  const double elapsed = rig.Engine().Clock().UnscaledTime();
  EXPECT_GE(elapsed, 2.99) << "the next check waits three seconds";
  // The synchronization took place while the game clock stood at zero, so the server time has
  // moved on by the whole elapsed time.
  EXPECT_NEAR(SecondsBetween(kReplyTime, Clock().ServerTime()), elapsed, 1e-3);
  EXPECT_FALSE(rig.Get<INetworkStatusProvider>().IsConnected().Value());
  // Losing the connection leads to no second fetch.
  EXPECT_EQ(Requests(kTimePath), 1);
}

TEST_F(Network, AStalledFetchIsGivenUpAfterFiveSecondsAndRetried) {
  server.Stall(kTimePath);
  Start();
  AwaitRequests(kTimePath, 1);
  // The request already sent stays stalled; this answer is for the retry.
  server.Serve(kTimePath, kTimeReply);
  // Together with the 0.1 below this makes five seconds, with the limit tested from both sides.
  rig.Seconds(4.9);
  EXPECT_THAT(rig.log.debug, Not(Contains("Canceled time parse")));
  rig.Seconds(0.1);
  EXPECT_THAT(rig.log.debug, Contains("Canceled time parse"));
  AwaitSync();
}

TEST_F(Network, LosingFocusCancelsTheFetchAndRegainingItFetchesAgain) {
  server.Stall(kTimePath);
  Start();
  AwaitRequests(kTimePath, 1);
  rig.Engine().SetFocus(false);
  EXPECT_THAT(rig.log.debug, Contains("Canceled time parse"));
  // The server would answer now, so the missing second request shows that nothing is sent in the
  // background.
  server.Serve(kTimePath, kTimeReply);
  rig.Seconds(40);
  EXPECT_EQ(Requests(kTimePath), 1);

  rig.Engine().SetFocus(true);
  AwaitSync();
  rig.Engine().SetFocus(false);
  // Losing focus also ends a synchronization that had succeeded.
  EXPECT_FALSE(Clock().IsSynced().Value());
}

TEST_F(Network, AForcedSyncWaitsItsTurnAndItsTokenSpoilsNoLaterFetch) {
  server.Stall(kTimePath);
  // The engine is not started, so the requests counted here come from the two calls below.
  Install();
  runtime::CancellationTokenSource source;
  const Started<> first(rig.Project().Tasks(), Clock().ForceSync(source.Token()));
  const Started<> second(rig.Project().Tasks(), Clock().ForceSync());
  AwaitRequests(kTimePath, 1);
  // Meant for the second call, as the first request stays stalled.
  server.Serve(kTimePath, kTimeReply);
  rig.Frames(5);
  source.Cancel();
  EXPECT_TRUE(first.IsDone());
  // The first call has ended, but the second has not sent its request yet; it does so in the next
  // frame.
  EXPECT_EQ(Requests(kTimePath), 1);
  rig.Frames();
  AwaitSync();
  EXPECT_TRUE(second.IsDone());
}

TEST(ServerClock, EveryRetryLoopEndsWithTheProvider) {
  support::EngineRig rig({.settings = {.timeServerUrl = "time.invalid"}});
  support::InstallCore(rig);
  rig.Engine().Start();
  rig.Engine().SetFocus(false);
  rig.Engine().SetFocus(true);
  rig.Seconds(6);
  // The scheme and the path are added to the bare host from the settings.
  EXPECT_THAT(rig.ports.http.requestedUrls, AllOf(SizeIs(2), Each("https://time.invalid/session/timestamp")));
  // The interface does not offer disposal, so it is reached by a cast, which throws if the
  // provider cannot be disposed.
  dynamic_cast<runtime::IDisposable&>(rig.Get<IServerTimeProvider>()).Dispose();
  rig.Seconds(60);
  EXPECT_THAT(rig.ports.http.requestedUrls, SizeIs(2));
}

/// A connection that the test switches.
struct SwitchedConnection final : INetworkStatusProvider {
  const runtime::ReactiveProperty<bool>& IsConnected() const override { return connected; }
  runtime::ReactiveProperty<bool> connected;
};

TEST(ServerClock, LosingFocusEndsEveryRetryLoopAndKeepsTheClockUnsynchronizedInTheBackground) {
  support::EngineRig rig({.settings = {.timeServerUrl = "time.invalid"}});
  SwitchedConnection connection;
  // Stands in for the real probe, so that the test can switch the connection at a chosen moment.
  rig.Project().BindInstance<INetworkStatusProvider>(connection);
  rig.Project().Install<LoggerInstaller>();
  BindLogger<NetCheckerAsync>(rig.Project());
  rig.Project().Install<ServerTimeInstaller>();
  rig.Engine().Start();
  rig.Engine().SetFocus(false);
  rig.Engine().SetFocus(true);
  rig.Seconds(1);
  connection.connected.Set(true);
  rig.Seconds(1);
  const auto& requested = rig.ports.http.requestedUrls;
  EXPECT_THAT(requested, SizeIs(2)) << "one loop since the focus came back, one since the connection did";

  rig.Engine().SetFocus(false);
  rig.Seconds(60);
  EXPECT_THAT(requested, SizeIs(2));
  // From here on a fetch would succeed from the device clock. A loop that had survived the loss of
  // focus would therefore synchronize within the minute and be noticed.
  rig.ports.preferences.SetInt("debug.games.quavel.use_local_time", 1);
  rig.Seconds(60);
  EXPECT_FALSE(rig.Get<IServerTimeProvider>().IsSynced().Value());

  rig.Engine().SetFocus(true);
  rig.Frames();
  EXPECT_TRUE(rig.Get<IServerTimeProvider>().IsSynced().Value());
}

TEST(ServerClock, WithoutHostsNothingIsSentOrLoggedAndTheDeviceClockServes) {
  support::EngineRig rig;
  support::InstallCore(rig);
  rig.Engine().Start();
  // Drops what the start itself has logged, so that the count below covers the focus changes and
  // the minute after them.
  rig.log.debug.clear();
  rig.Engine().SetFocus(false);
  rig.Engine().SetFocus(true);
  rig.Seconds(60);
  EXPECT_EQ(rig.Get<INetworkStatusFacade>().LastStatus().Value(), NoConnection);
  EXPECT_NEAR(SecondsBetween(rig.Get<IServerTimeProvider>().ServerTime(), ToDateTime(rig.ports.device.now)),
              0, 0.01);
  EXPECT_THAT(rig.ports.http.requestedUrls, IsEmpty());
  EXPECT_EQ(rig.log.debug.size() + rig.log.warnings.size() + rig.log.errors.size(), 0);
}

TEST_F(Network, TheCountdownToMidnightIsStoredOnceAndThenCountsToTheFollowingMidnight) {
  const DateTime midnight = NextLocalMidnight(kReplyTime);
  // The instant lies late on the 14th in UTC, so the next local midnight starts the 15th or the
  // 16th, depending on the time zone. The pattern accepts both.
  EXPECT_THAT(FormatLocalTime(midnight), AllOf(StartsWith("2023-11-1"), EndsWith(" 00:00:00")));
  // The server's time is set to 30 seconds before that midnight, in seconds from the zero of
  // DateTime.
  server.Serve(kTimePath, fmt::format(R"({{"timestamp":{}}})", SecondsBetween(DateTime(), midnight) - 30));
  Start();
  auto& countdown = rig.Get<IServerTimeCountdown>();
  // Without a synchronized clock there is no countdown: one method gives the largest span and the
  // other nothing.
  EXPECT_EQ(countdown.UntilTomorrow(), TimeSpan::max());
  EXPECT_EQ(countdown.TryGetUntilTomorrow(), std::nullopt);
  AwaitSync();
  EXPECT_EQ(countdown.UntilTomorrow(), 30s);
  rig.Seconds(19.5);
  // 10.5 seconds are left, and whole seconds are given.
  EXPECT_EQ(countdown.TryGetUntilTomorrow(), 10s);
  // Computed and not assumed to be 24 hours, since a change of the clocks can make a day longer or
  // shorter.
  const TimeSpan day = NextLocalMidnight(midnight) - midnight;
  rig.Seconds(10);
  // After 29.5 seconds the half second left no longer counts, and the countdown has moved on to
  // the following midnight: a day and a half second, given as a day.
  EXPECT_EQ(countdown.TryGetUntilTomorrow(), day);
  rig.Seconds(30);
  EXPECT_EQ(countdown.TryGetUntilTomorrow(), day - 30s);
  EXPECT_EQ(countdown.UntilTomorrow(), day - 30s);
}

TEST(DemonService, RetriesWithGrowingPausesUntilTheConditionHolds) {
  support::EngineRig rig;
  std::vector<long> attempts;
  DemonService demon(rig.Project().Tasks(), {.start = 5, .step = 1, .max = 7});
  const auto attempt = [&] { attempts.push_back(std::lround(rig.Engine().Clock().Time())); };
  // The condition is asked after an attempt and ends the loop with the fifth.
  demon.Execute(attempt, [&] { return attempts.size() == 5; });
  // Ignored because the first loop is still running; its condition never holds, so otherwise the
  // service would not come to rest.
  demon.Execute(attempt, [] { return false; });
  rig.Seconds(60);
  // The pauses are 5, 6, 7 and 7 seconds: each grows by the step until the maximum holds it.
  EXPECT_THAT(attempts, ElementsAre(0, 5, 11, 18, 25));
  EXPECT_FALSE(demon.IsRunning());
}

TEST(SimulatedProbe, StartsConnectedAndReportsTheStoredStatus) {
  support::EngineRig rig;
  rig.Project().Bind<NetCheckerAsyncEditor>();
  auto& probe = rig.Get<NetCheckerAsyncEditor>();
  std::vector<NetworkStatus> changes;
  // Subscribed before the start, so that the initial status is heard too.
  probe.OnConnectionStatusChanged().Subscribe(rig.Project().Tasks(),
                                              [&](auto status) { changes.push_back(status); });
  rig.Engine().Start();
  rig.ports.preferences.SetInt("debug.games.quavel.netchecker", 2);
  rig.Seconds(4.1);
  probe.ChangeStatus(WalledGarden);
  probe.ChangeStatus(NoConnection);
  EXPECT_THAT(changes, ElementsAre(Connected, WalledGarden, NoConnection));
  EXPECT_EQ(probe.GetStatus(), NoConnection);
}

}  // namespace
}  // namespace core
