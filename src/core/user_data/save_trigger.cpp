#include "core/user_data/save_trigger.h"

#include <optional>
#include <utility>

#include "core/user_data/data_containers_provider.h"
#include "engine/engine.h"
#include "runtime/container.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

/// After every feature's hooks: it sees all requests of a frame, and those made while the game ends.
constexpr int kHookOrder = 1000;

struct SavingOptions {
  bool WithCloud = false;
};

class SaveTriggerProvider final : public ISaveTriggerProvider,
                                  public ISaveTriggerObserver,
                                  public IPostFrameTickable,
                                  public IDisposable {
 public:
  SaveTriggerProvider(IDataContainersProvider& containers, FrameClock& clock, engine::Engine& engine)
      : _containers(containers), _clock(clock) {
    // A phone may end a game in the background without running another frame.
    engine.FocusChanged().Where(std::logical_not()).Subscribe(_subscriptions, [this] { Write(); });
    engine.Quitting().Subscribe(_subscriptions, [this] { Write(); });
  }

  void RequestSave() override { Request({.WithCloud = true}); }
  void RequestSaveLocal() override { Request({.WithCloud = false}); }

  Observable<> OnSaveRequested() const override { return _onSaveRequested; }
  Observable<> OnSaveCloudRequested() const override { return _onSaveCloudRequested; }

  void PostFrameTick() override {
    if (_lastRequestFrame && *_lastRequestFrame < _clock.Frame()) Write();
  }

  void Dispose() override {
    _subscriptions.Dispose();
    Write();
  }

 private:
  void Request(SavingOptions options) {
    _unsaved = SavingOptions{options.WithCloud || (_unsaved && _unsaved->WithCloud)};
    _lastRequestFrame = _clock.Frame();
  }

  void Write() {
    _lastRequestFrame.reset();
    const std::optional<SavingOptions> batch = std::exchange(_unsaved, std::nullopt);
    if (!batch) return;
    try {
      _containers.OnDataChange();
    } catch (const std::exception& error) {
      _unsaved = batch;
      if (!std::exchange(_isFailing, true)) LogError("The game could not be saved: {}", error.what());
      return;
    }
    _isFailing = false;
    _onSaveRequested.EmitLogged({});
    if (batch->WithCloud) _onSaveCloudRequested.EmitLogged({});
  }

  IDataContainersProvider& _containers;
  FrameClock& _clock;
  /// The merged requests that no write has served yet.
  std::optional<SavingOptions> _unsaved;
  /// None once a write has been tried, so that a full disk is not tried again in every frame.
  std::optional<int64_t> _lastRequestFrame;
  bool _isFailing = false;
  Subject<> _onSaveRequested;
  Subject<> _onSaveCloudRequested;
  CompositeDisposable _subscriptions;
};

}  // namespace

void SaveTriggerInstaller::InstallBindings(Container& container) {
  container.Bind<SaveTriggerProvider, ISaveTriggerProvider, ISaveTriggerObserver>().WithOrder(kHookOrder);
}

}  // namespace core
