#include "core/network/server_time.h"

#include <memory>
#include <vector>

#include "core/common/cancellation_sources.h"
#include "core/network/demon_service.h"
#include "core/network/net_checker.h"
#include "core/network/server_time_fetcher.h"
#include "engine/engine.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"

namespace core {
namespace {

using namespace runtime;

constexpr DemonService::Delays kRetryDelays{.start = 5, .step = 1, .max = 30};

class ApplicationFocusProvider final : public IApplicationFocusProvider {
 public:
  explicit ApplicationFocusProvider(engine::Engine& engine) : _engine(engine) {}

  Observable<bool> ApplicationFocusChanged() const override { return _engine.FocusChanged(); }

 private:
  engine::Engine& _engine;
};

class ServerTimeProvider final : public IServerTimeProvider, public IInitializable, public IDisposable {
 public:
  ServerTimeProvider(IServerTimeFetcher& fetcher, IApplicationFocusProvider& focus,
                     INetworkStatusProvider& network, const Logger<NetCheckerAsync>& logger,
                     engine::IDevice& device, TaskScope& tasks)
      : _fetcher(fetcher), _focus(focus), _network(network), _logger(logger), _device(device), _tasks(tasks) {
    RunOnFrom(ToDateTime(device.Now()));
  }

  void Initialize() override {
    _focus.ApplicationFocusChanged().Subscribe(_tasks, [this](bool hasFocus) { ResetOrFetch(hasFocus); });
    _network.IsConnected().Subscribe(_tasks, [this](bool isConnected) { ResetOrFetch(isConnected); });
  }

  void Dispose() override {
    _tasks.Dispose();
    CancelAndDispose(_fetchCancellation);
  }

  DateTime ServerTime() const override {
    const std::chrono::duration<double> elapsed(
        static_cast<float>(_tasks.Clock().UnscaledTime() - _storedAt));
    return _serverTime + std::chrono::round<TimeSpan>(elapsed);
  }

  const ReactiveProperty<bool>& IsSynced() const override { return _isSynced; }
  bool IsSyncedWithInternetConnection() const override {
    return _isSynced.Value() && _network.IsConnected().Value();
  }

  Task<DateTime> GetServerTime(CancellationToken token) override {
    co_await UntilCancelled(IgnoreResult(First(_isSynced.Where(std::identity()), std::move(token))));
    co_return ServerTime();
  }

  Task<> ForceSync(CancellationToken token) override {
    if (_isSyncing && !co_await UntilCancelled(WaitWhile([this] { return _isSyncing; }, token))) co_return;
    if (IsSyncedWithInternetConnection()) co_return;
    _isSynced.Set(false);
    co_await FetchServerTime(std::move(token));
  }

 private:
  void ResetOrFetch(bool isAvailable) {
    if (isAvailable) {
      std::erase_if(_retryLoops, [](const auto& loop) { return !loop->IsRunning(); });
      DemonService& loop = *_retryLoops.emplace_back(std::make_unique<DemonService>(_tasks, kRetryDelays));
      loop.Execute([this] { TryFetch(); }, [this] { return _isSynced.Value(); });
    } else {
      CancelAndDispose(_fetchCancellation);
      _isSynced.Set(false);
      // Not only the newest: one started on regaining focus offline may still run beside it.
      for (const auto& loop : _retryLoops) loop->Dispose();
    }
  }

  void TryFetch() {
    if (!IsSyncedWithInternetConnection() && !_isSyncing) _tasks.Start(FetchServerTime({}));
  }

  /// `token` cancels this one fetch and no later one.
  Task<> FetchServerTime(CancellationToken token) {
    _isSyncing = true;
    const ScopeExit ended([this] { _isSyncing = false; });
    const auto time =
        co_await _fetcher.GetTime(CancelAndCreateLinkedTokenSource(_fetchCancellation, {&token, 1}));
    if (!time) co_return;
    RunOnFrom(*time);
    _logger.Log(fmt::format("[ServerTimeCache] ServerTime: {}, LocalSyncTime: {}", FormatLocalTime(*time),
                            FormatLocalTime(ToDateTime(_device.Now()))));
    _isSynced.Set(true);
  }

  void RunOnFrom(DateTime time) {
    _serverTime = time;
    _storedAt = _tasks.Clock().UnscaledTime();
  }

  IServerTimeFetcher& _fetcher;
  IApplicationFocusProvider& _focus;
  INetworkStatusProvider& _network;
  const Logger<NetCheckerAsync>& _logger;
  engine::IDevice& _device;
  ReactiveProperty<bool> _isSynced;
  bool _isSyncing = false;
  DateTime _serverTime;
  /// The unscaled time at which `_serverTime` was true.
  double _storedAt = 0;
  std::optional<CancellationTokenSource> _fetchCancellation;
  TaskScope _tasks;
  /// The last is the current one. An earlier one runs on until the clock is synchronized, or until
  /// the focus or the connection is lost, which ends them all.
  std::vector<std::unique_ptr<DemonService>> _retryLoops;
};

class ServerTimeCountdown final : public IServerTimeCountdown, public IInitializable {
 public:
  ServerTimeCountdown(IServerTimeProvider& serverTime, TaskScope& tasks)
      : _serverTime(serverTime), _tasks(tasks) {}

  void Initialize() override {
    _tasks.Every(0, 1, [this] {
      if (!_untilTomorrow) return;
      *_untilTomorrow -= std::chrono::seconds(1);
      if (*_untilTomorrow > TimeSpan::zero()) return;
      // The server's midnight has come: count on to the following one, a day of that zone later.
      const DateTime following = NextLocalMidnight(_midnight);
      *_untilTomorrow += following - _midnight;
      _midnight = following;
    });
  }

  TimeSpan UntilTomorrow() override {
    if (!_untilTomorrow && _serverTime.IsSynced().Value()) {
      const DateTime now = _serverTime.ServerTime();
      _midnight = NextLocalMidnight(now);
      _untilTomorrow = _midnight - now;
    }
    return _untilTomorrow.value_or(TimeSpan::max());
  }

  std::optional<TimeSpan> TryGetUntilTomorrow() const override {
    if (_untilTomorrow || !_serverTime.IsSynced().Value()) return _untilTomorrow;
    const DateTime now = _serverTime.ServerTime();
    return NextLocalMidnight(now) - now;
  }

 private:
  IServerTimeProvider& _serverTime;
  TaskScope& _tasks;
  std::optional<TimeSpan> _untilTomorrow;
  /// The midnight that `_untilTomorrow` counts to.
  DateTime _midnight;
};

}  // namespace

void ServerTimeInstaller::InstallBindings(Container& container) {
  container.Bind<ServerTimeProvider, IServerTimeProvider>();
  container.Bind<ServerTimeCountdown, IServerTimeCountdown>();
  container.Bind<ServerTimeFetcher, IServerTimeFetcher>();
  container.Bind<ApplicationFocusProvider, IApplicationFocusProvider>();
}

}  // namespace core
