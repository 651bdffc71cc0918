/*
 * Runs an episode against the clock and pays its rewards in parts. Introducing the episode resets
 * the state and, if it is timed, builds the display whose clock calls back at zero. The first
 * time-out pays what is due, passes the points to the season and opens a window with the choice of
 * extra time; accepting it starts the clock again, with the last time-out at its end. The rewards
 * already paid are remembered, so a later payment is only the difference.
 */
#include "game/episode/timer/episode_timer.h"

#include <memory>
#include <utility>

#include "core/messages/message_receiver.h"
#include "game/episode/finish/complete_progress.h"
#include "game/episode/finish/completion_rewards.h"
#include "game/episode/finish/end_windows.h"
#include "game/episode/messages.h"
#include "game/episode/timer/gameplay_pause.h"
#include "game/episode/timer/timer_display.h"
#include "game/progress/episode_timer_value.h"
#include "game/rewards/reward_arithmetic.h"
#include "game/rewards/reward_receiver.h"
#include "windows/windows_service.h"

using namespace game::rewards;
using namespace runtime;

namespace game::episode {
namespace {

class EpisodeTimer final : public IEpisodeTimer,
                           public core::MessageReceiver<EpisodeAllFoundMessage, MessageGameplayPauseChanged> {
 public:
  EpisodeTimer(core::IMessageBrokerService& broker, EpisodeTimerViewFactory& views, Container& container,
               windows::IWindowsService& windows, const progress::IEpisodeTimerValueProvider& values,
               IEpisodeCompleteProgressHandlerFacade& completion,
               const IEpisodeCompletionRewardsProvider& rewards, IRewardReceiver& receiver)
      : MessageReceiver(broker),
        _views(views),
        _container(container),
        _windows(windows),
        _values(values),
        _completion(completion),
        _rewards(rewards),
        _receiver(receiver) {}

  // Not a coroutine itself, so the fields are reset during the call, before the returned task is
  // awaited. The episode is kept by address and must outlive the timer's use of it.
  Task<> TryIntroduceEpisodeTimer(flow::IEpisodeSettings settings,
                                  progress::EpisodeUserModel& episodeUserModel) override {
    _settings = std::move(settings);
    _episode = &episodeUserModel;
    _display = nullptr;
    _rewardsReceivedOnPreviousAttempts = {};
    return IntroduceIfTimed();
  }

  // True as soon as the display exists, which is before its introduction has finished.
  bool IsEpisodeWithTimer() const override { return _display != nullptr; }

  RewardList UnreceivedRewards() const override {
    // If 50 coins were paid at the first time-out and the total has since grown to 80, 30 remain.
    return SubtractRewards(AllRewardsForAllAttempts(), _rewardsReceivedOnPreviousAttempts);
  }
  RewardList AllRewardsForAllAttempts() const override {
    return AddRewards(_rewards.RewardsForTimerEpisode(), _rewards.Rewards(_settings));
  }

 private:
  void OnReceive(const EpisodeAllFoundMessage&) override {
    // Ends the display once everything is found. The pointer stays set, so the episode still
    // counts as timed.
    if (_display) _display->Dispose();
  }
  void OnReceive(const MessageGameplayPauseChanged& message) override {
    if (_display) _display->OnPauseStateChanged(message.IsPaused);
  }

  Task<> IntroduceIfTimed() {
    if (!_values.IsEpisodeWithTimer(_settings)) co_return;
    // Stored before the wait, so messages that arrive during the introduction already reach the
    // display.
    _display = _container.Create<EpisodeTimerLauncherPresenter>(_views.Create());
    co_await _display->Appear(_values.TimerValue(_settings), [this] { OnFirstTimeOut(); });
  }

  void OnFirstTimeOut() {
    const RewardList rewards = PayWhatIsDue();
    // Emptying the points keeps them from being handed over twice. With 500 at this moment and 200
    // more found in extra time, the season gets 500 now and 200 at the last time-out.
    const AddingPointsResult stars = _completion.ReceivePoints(_settings, std::exchange(_episode->Points, 0));
    _completion.SavePendingEpisodeToFinish(_settings, stars.IncreasedStarLevel());
    ShowTimeOut({.Rewards = rewards,
                 .OnExtraTimeApply = [this] { TakeExtraTime(); },
                 .OnExtraTimeReject = [this] { _completion.HandleProgress(_settings, *_episode, 0); },
                 .AddingPointsResult = stars});
  }

  void TakeExtraTime() {
    // The clock now ends in the last time-out, so extra time is offered only once.
    _display->AddTime(_values.ExtraTimeValue(), [this] { OnLastTimeOut(); });
    Broker().Publish(EpisodeTimerMessage(EpisodeTimerMessage::State::Resumed));
  }

  void OnLastTimeOut() {
    PayWhatIsDue();
    const AddingPointsResult stars = _completion.HandleProgress(_settings, *_episode, _episode->Points);
    // Both callbacks are left empty, as there is no further choice. The window gets the total of
    // all attempts, not just the part paid now.
    ShowTimeOut({.Rewards = AllRewardsForAllAttempts(), .AddingPointsResult = stars});
  }

  RewardList PayWhatIsDue() {
    // Must be worked out before the paid total is updated below; afterwards the difference would
    // be empty.
    RewardList due = UnreceivedRewards();
    _receiver.Receive(due);
    _rewardsReceivedOnPreviousAttempts = AllRewardsForAllAttempts();
    return due;
  }

  void ShowTimeOut(WindowTimeOut::Payload payload) {
    _windows.OpenInCurrentLayer<WindowTimeOut>(std::move(payload));
    Broker().Publish(EpisodeTimerMessage(EpisodeTimerMessage::State::TimeOut));
  }

  EpisodeTimerViewFactory& _views;
  Container& _container;
  windows::IWindowsService& _windows;
  const progress::IEpisodeTimerValueProvider& _values;
  IEpisodeCompleteProgressHandlerFacade& _completion;
  const IEpisodeCompletionRewardsProvider& _rewards;
  IRewardReceiver& _receiver;

  flow::IEpisodeSettings _settings;
  progress::EpisodeUserModel* _episode = nullptr;
  /// Null in an untimed episode.
  std::unique_ptr<EpisodeTimerLauncherPresenter> _display;
  RewardList _rewardsReceivedOnPreviousAttempts;
};

}  // namespace

void EpisodeTimerInstaller::InstallBindings(Container& container) {
  container.Bind<EpisodeTimerViewFactory>();
  container.Bind<EpisodeTimer, IEpisodeTimer>();
}

}  // namespace game::episode
