#include "core/timers/timer_service.h"

#include <stdexcept>

#include "core/network/server_time.h"
#include "core/timers/timers_provider.h"
#include "engine/ports/device.h"
#include "runtime/container.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

class LocalTimeProvider final : public ILocalTimeProvider {
 public:
  explicit LocalTimeProvider(engine::IDevice& device) : _device(device) {}

  DateTime LocalTime() const override { return ToDateTime(_device.Now()); }

 private:
  engine::IDevice& _device;
};

class TimerService final : public ITimerService {
 public:
  TimerService(ITimerFactory& factory, ITimersProvider& timers, ILocalTimeProvider& localTime,
               Container& container)
      : _factory(factory),
        _timers(timers),
        _localTime(localTime),
        _serverTime(container.TryResolve<IServerTimeProvider>()) {}

  TimerPtr Create(ModelPtr model, TimerCallbacks callbacks) override {
    const DateTime now = model->IsServerTimeBased() && _serverTime ? _serverTime->ServerTime() : LocalTime();
    const std::shared_ptr<TimerEntity> timer = _factory.Create(model->GetDurationSeconds(now));
    _timers.AddTimer(model, timer);
    if (callbacks.onTick)
      timer->RemainingSeconds().Subscribe(timer->Callbacks(), std::move(callbacks.onTick));
    timer->State().Subscribe(timer->Callbacks(),
                             [model, onFinish = std::move(callbacks.onFinish)](TimerStateEnum state) {
                               if (state != TimerStateEnum::Finished) return;
                               if (onFinish) onFinish();
                               model->Reset();
                             });
    return timer;
  }

  Task<TimerPtr> CreateSynced(ModelPtr model, TimerCallbacks callbacks, CancellationToken token) override {
    if (model->IsServerTimeBased()) {
      if (!_serverTime)
        throw std::logic_error("Can't  create server based timer. ServerTimeProvider does not exist.");
      co_await _serverTime->GetServerTime(std::move(token));
    }
    co_return Create(std::move(model), std::move(callbacks));
  }

  bool IsActive(std::string_view key) const override { return _timers.IsActive(key); }
  bool IsExist(std::string_view key) const override { return _timers.IsExist(key); }
  TimerPtr TryGetTimer(std::string_view key) const override { return _timers.TryGetTimer(key); }

 private:
  DateTime LocalTime() const override { return _localTime.LocalTime(); }

  ITimerFactory& _factory;
  ITimersProvider& _timers;
  ILocalTimeProvider& _localTime;
  IServerTimeProvider* _serverTime;
};

/// Holds timers still while their clock cannot be trusted, and sets them right afterwards.
class TimerSync final : public IInitializable {
 public:
  TimerSync(ITimersProvider& timers, ILocalTimeProvider& localTime, Container& container)
      : _timers(timers), _localTime(localTime), _container(container) {}

  void Initialize() override {
    if (auto* serverTime = _container.TryResolve<IServerTimeProvider>()) {
      serverTime->IsSynced().Subscribe(_container.Tasks(), [this, serverTime](bool isSynced) {
        SynchronizeServerBasedTimers(*serverTime, isSynced);
      });
    }
    if (auto* focus = _container.TryResolve<IApplicationFocusProvider>()) {
      focus->ApplicationFocusChanged().Subscribe(_container.Tasks(),
                                                 [this](bool hasFocus) { SynchronizeLocalTimers(hasFocus); });
    }
  }

 private:
  void SynchronizeServerBasedTimers(const IServerTimeProvider& serverTime, bool isSynced) {
    Retime(_timers.GetTimers(/*isServerTimeBased=*/true), serverTime.ServerTime(), isSynced);
  }

  void SynchronizeLocalTimers(bool hasFocus) {
    Retime(_timers.GetTimers(/*isServerTimeBased=*/false), _localTime.LocalTime(), hasFocus);
  }

  static void Retime(const std::vector<TimerGroup>& timers, DateTime now, bool isSynced) {
    LogFailures([&] {
      for (const TimerGroup& registered : timers) {
        const std::shared_ptr<TimerEntity> timer = registered.Existing();
        if (!timer) continue;
        registered.Model->SetSyncingChangeTime(now, timer->RemainingSeconds().Value(), isSynced);
        if (isSynced) timer->SetRemainingTime(registered.Model->GetDurationSeconds(now));
        timer->SetSyncing(!isSynced);
      }
    });
  }

  ITimersProvider& _timers;
  ILocalTimeProvider& _localTime;
  Container& _container;
};

class TimerUpdateSystem final : public ITickable {
 public:
  TimerUpdateSystem(ITimersProvider& timers, FrameClock& clock) : _timers(timers), _clock(clock) {}

  void Tick() override {
    // Counted beforehand: a timer that a callback creates waits for the next frame.
    std::vector<std::pair<TimerTickGroup*, size_t>> pass;
    for (const auto& group : _timers.Timers()) pass.emplace_back(group.get(), group->Timers().size());
    for (const auto& [group, count] : pass) group->Tick(_clock.DeltaTime(), count);
    _timers.CleanEmpty();
  }

 private:
  ITimersProvider& _timers;
  FrameClock& _clock;
};

}  // namespace

ITimerService::TimerPtr ITimerService::Create(std::string key, double secondsDuration, bool isSoloTick,
                                              float secondsTickInterval, TimerCallbacks callbacks) {
  const DateTime now = LocalTime();
  const TimerOptions options{.TickIntervalSeconds = secondsTickInterval, .IsSoloTick = isSoloTick};
  return Create(std::make_shared<TimerModel>(std::move(key), AddSeconds(now, secondsDuration),
                                             secondsDuration, now, options),
                std::move(callbacks));
}

ITimerService::TimerPtr ITimerService::Create(double secondsDuration, bool isSoloTick,
                                              float secondsTickInterval, TimerCallbacks callbacks) {
  return Create(TimerModel::AnonymousKey, secondsDuration, isSoloTick, secondsTickInterval,
                std::move(callbacks));
}

Task<ITimerService::TimerPtr> ITimerService::Create(ModelPtr model, bool isSoloTick, TimerCallbacks callbacks,
                                                    CancellationToken token) {
  model->IsSoloTick = model->IsSoloTick || isSoloTick;
  return CreateSynced(std::move(model), std::move(callbacks), std::move(token));
}

Task<ITimerService::TimerPtr> ITimerService::Create(DateTime endTime, TimerOptions options,
                                                    TimerCallbacks callbacks, CancellationToken token) {
  return CreateSynced(std::make_shared<TimerModel>(endTime, options), std::move(callbacks), std::move(token));
}

void TimerServicesInstaller::InstallBindings(Container& container) {
  InstallTimerService(container);
  container.Bind<TimerSync>();
  container.Bind<TimerUpdateSystem>();
  container.Bind<TimersProvider, ITimersProvider>();
  container.Bind<LocalTimeProvider, ILocalTimeProvider>();
}

void TimerServicesInstaller::InstallTimerService(Container& container) {
  container.Bind<TimerService, ITimerService>();
  container.Bind<TimerFactory, ITimerFactory>();
}

}  // namespace core
