/*
 * Ends the episode when the message arrives that everything has been found. OnReceive settles the
 * rewards and the progress at once, and a task then runs the pause, the confetti, the window and
 * the closing message. Leaving the scene during the pause therefore loses no reward or progress.
 */
#include "game/episode/finish/finish_handler.h"

#include <utility>

#include "assets/provider_extensions.h"
#include "core/messages/message_receiver.h"
#include "engine/scene/instantiator.h"
#include "game/episode/finish/complete_progress.h"
#include "game/episode/finish/completion_rewards.h"
#include "game/episode/finish/end_windows.h"
#include "game/episode/messages.h"
#include "game/episode/timer/episode_timer.h"
#include "game/rewards/reward_receiver.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

using namespace game::rewards;
using namespace runtime;

namespace game::episode {
namespace {

constexpr double kSecondsBeforeWindow = 2;

class EpisodeFinishHandler final : public core::MessageReceiver<EpisodeAllFoundMessage> {
 public:
  EpisodeFinishHandler(core::IMessageBrokerService& broker, assets::IAssetsProvider& assets,
                       engine::Instantiator& instantiator, windows::IWindowsService& windows,
                       windows::ITouchLocker& touchLocker, IEpisodeCompleteProgressHandlerFacade& completion,
                       const IEpisodeCompletionRewardsProvider& rewards, IRewardReceiver& receiver,
                       const IEpisodeTimer& timer, TaskScope& tasks)
      : MessageReceiver(broker),
        _assets(assets),
        _instantiator(instantiator),
        _windows(windows),
        _touchLocker(touchLocker),
        _completion(completion),
        _rewards(rewards),
        _receiver(receiver),
        _timer(timer),
        _tasks(tasks) {}

 private:
  void OnReceive(const EpisodeAllFoundMessage& message) override {
    // A repeated message would otherwise pay and count the same episode again.
    if (std::exchange(_isFinished, true)) return;
    // A timed episode may already have been paid at an earlier time-out, so only what is still
    // owed is received.
    const RewardList rewards =
        _timer.IsEpisodeWithTimer() ? _timer.UnreceivedRewards() : _rewards.Rewards(message.EpisodeSettings);
    _receiver.Receive(rewards);
    // Follows the rewards, so the save that it requests comes after both changes.
    const AddingPointsResult stars = _completion.HandleProgress(
        message.EpisodeSettings, message.EpisodeUserModel, message.EpisodeUserModel.Points);
    _tasks.Start(Celebrate(rewards, stars, {message.EpisodeSettings, message.EpisodeUserModel}));
  }

  // Takes its arguments by value, since the coroutine goes on after OnReceive has returned and its
  // locals are gone.
  Task<> Celebrate(RewardList rewards, AddingPointsResult stars,
                   EpisodeCompletedAndDelayPassedMessage announcement) {
    // The lock lasts for this wait alone, so touches are free again when the window opens and
    // needs them.
    co_await PauseWithTouchesLocked();
    PlayConfetti();
    ShowWindow(std::move(rewards), stars);
    // Comes last, so that receivers run after the progress has been counted and the window
    // requested.
    Broker().Publish(announcement);
  }

  /// Also unlocks when the scene is left meanwhile.
  Task<> PauseWithTouchesLocked() {
    _touchLocker.Lock();
    const ScopeExit unlock([this] { _touchLocker.Unlock(); });
    co_await Delay(kSecondsBeforeWindow);
  }

  void PlayConfetti() {
    // Without the asset the episode ends in the same way, just with no confetti.
    if (const auto confetti = _assets.GetAsset<engine::Template>("ConfettiPS"))
      _instantiator.Instantiate(confetti);
  }

  void ShowWindow(RewardList rewards, AddingPointsResult stars) {
    // The timed window shows the rewards of all attempts, as the list passed in holds only the
    // part paid now. It gets no extra-time callback, which hides that button.
    if (_timer.IsEpisodeWithTimer())
      _windows.OpenInCurrentLayer<WindowTimeOut>(
          {.Rewards = _timer.AllRewardsForAllAttempts(), .AddingPointsResult = stars});
    else
      _windows.OpenInCurrentLayer<WindowLevelComplete>({std::move(rewards), stars});
  }

  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  windows::IWindowsService& _windows;
  windows::ITouchLocker& _touchLocker;
  IEpisodeCompleteProgressHandlerFacade& _completion;
  const IEpisodeCompletionRewardsProvider& _rewards;
  IRewardReceiver& _receiver;
  const IEpisodeTimer& _timer;
  TaskScope& _tasks;
  bool _isFinished = false;
};

}  // namespace

void EpisodeFinishInstaller::InstallBindings(Container& container) {
  // The class is local to this file and bound without an interface, so no other code can ask for
  // it by name. Eager has it made anyway, in time to receive the message.
  container.Bind<EpisodeFinishHandler>().Eager();
}

}  // namespace game::episode
