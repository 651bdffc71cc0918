/*
 * Derives the pause of the gameplay from the windows service. An opening window announces a pause,
 * and the end of a closing announces play only if no window is left or on its way. Listeners get a
 * message first, then the reactive property changes.
 */
#include "game/episode/timer/gameplay_pause.h"

#include "core/messages/message_broker.h"
#include "runtime/container.h"
#include "windows/windows_service.h"

using namespace runtime;

namespace game::episode {
namespace {

class GameplayPauseProvider final : public IGameplayPauseProvider, public IInitializable {
 public:
  GameplayPauseProvider(windows::IWindowsService& windows, core::IMessageBrokerService& broker,
                        TaskScope& tasks)
      : _windows(windows), _broker(broker), _tasks(tasks) {}

  void Initialize() override {
    _windows.WindowOpened().Subscribe(_tasks, [this] {
      _broker.Publish(MessageGameplayPauseChanged(true));
      _isPaused.Set(true);
    });
    _windows.WindowClosingFinished().Subscribe(_tasks, [this] {
      // With two windows open, the first to finish closing stops here and the game stays paused.
      if (!_windows.AllClosedAndNotOpening()) return;
      // Listeners may open a window while they handle this, so the state is asked for again
      // afterwards.
      _broker.Publish(MessageGameplayPauseChanged(false));
      // Resuming may take the clock's last second, which opens a window again.
      _isPaused.Set(!_windows.AllClosedAndNotOpening());
    });
  }

  const ReactiveProperty<bool>& IsPaused() const override { return _isPaused; }

 private:
  windows::IWindowsService& _windows;
  core::IMessageBrokerService& _broker;
  TaskScope& _tasks;
  ReactiveProperty<bool> _isPaused;
};

}  // namespace

void GameplayPauseInstaller::InstallBindings(Container& container) {
  container.Bind<GameplayPauseProvider, IGameplayPauseProvider>();
}

}  // namespace game::episode
