/*
 * Scores finds as their messages arrive, and drives the streak and the rising labels. The start
 * message has to come first: it stores the episode and builds the streak, its view model and the
 * widget, and until then other messages have no effect. A find is added to the episode at once,
 * while its label waits in a coroutine until the item is ready. Pause and timer messages hold or
 * release the streak's bar, and the timer's also move the widget between layers.
 */
#include "game/episode/points/points_facade.h"

#include <functional>
#include <memory>

#include "core/messages/message_receiver.h"
#include "engine/tweens.h"
#include "game/camera/hud_facade.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/episode/messages.h"
#include "game/episode/points/item_points_view.h"
#include "game/episode/points/multiplier_view.h"
#include "game/episode/timer/gameplay_pause.h"
#include "runtime/waits.h"

using namespace engine;
using namespace runtime;

namespace game::episode {
namespace {

constexpr float kCountDelay = 0.1f;
constexpr float kCountSeconds = 0.2f;
constexpr float kRiseSeconds = 0.5f;
/// From the item, in HUD units.
constexpr Vec2 kRiseStart{0, 1};
constexpr Vec2 kRiseEnd{0, 2};

class EpisodePointsFacade final
    : public IEpisodePointsFacade,
      public core::MessageReceiver<IEpisodeProgressionMessage, MessageGameplayPauseChanged> {
 public:
  EpisodePointsFacade(core::IMessageBrokerService& broker, EpisodePointsMultiplierView::Factory& widgets,
                      camera::HudFacade& hud, ItemPointsViewPool& texts,
                      EpisodePointsMultiplierModel::Factory& streaks,
                      EpisodePointsMultiplierViewModel::Factory& viewModels, TaskScope& tasks)
      : MessageReceiver(broker),
        _widgets(widgets),
        _hud(hud),
        _texts(texts),
        _streaks(streaks),
        _viewModels(viewModels),
        _tasks(tasks) {}

 private:
  /// Listening by interface puts it ahead of the goals, so the last find is scored before the episode ends.
  void OnReceive(const IEpisodeProgressionMessage& message) override {
    // Runs before the null check, since this is the message that creates the streak.
    if (const auto* started = dynamic_cast<const EpisodeStartedMessage*>(&message)) SetUp(*started);
    if (!_streak) return;
    if (const auto* found = dynamic_cast<const EpisodeItemFoundMessage*>(&message)) Score(*found);
    if (dynamic_cast<const EpisodeAllFoundMessage*>(&message)) _streak->Stop();
    if (const auto* timer = dynamic_cast<const EpisodeTimerMessage*>(&message)) {
      const bool isTimeOut = timer->CurrentState == EpisodeTimerMessage::State::TimeOut;
      // A time-out holds the bar and lifts the widget above the windows; any other timer state
      // undoes both.
      SetPaused(isTimeOut);
      _streak->UpdateLayer(isTimeOut);
    }
  }

  void OnReceive(const MessageGameplayPauseChanged& message) override {
    if (_streak) SetPaused(message.IsPaused);
  }

  void SetPaused(bool isPaused) { isPaused ? _streak->Pause() : _streak->Resume(); }

  void SetUp(const EpisodeStartedMessage& message) {
    // Only the address is kept, so the model must outlive the scoring of this episode.
    _episode = &message.EpisodeUserModel;
    EpisodePointsMultiplierView& widget = _widgets.Create(_hud->SafeArea->GetNode());
    _streak = _streaks.Create();
    _streakViewModel = _viewModels.Create();
    _streakViewModel->Bind(*_streak);
    widget.Bind(*_streakViewModel);
  }

  void Score(const EpisodeItemFoundMessage& find) {
    // The multiplier is read before the find is reported, so a find does not profit from the rise
    // it causes. In one unbroken streak the finds bring 100, 100, 200, 300, 400, 500 and then 500
    // each.
    const int score = ItemScore * _streak->Multiplier().Value();
    _episode->Points += score;
    _streak->OnItemFound();
    _tasks.Start(ShowScore({find.ItemModel, find.SearchedItemViewModel, score}));
  }

  // The message is taken by value, so it lives in the coroutine's frame across the wait.
  Task<> ShowScore(EpisodeItemPointsMessage score) {
    co_await First(score.SearchedItemViewModel->IsReadyToShowBubbleOnFound().Where(std::identity()));
    const Ref<ItemPointsView> text = _texts.Rent();
    // The label starts at half the score and counts up: a find worth 300 shows +150 first and ends
    // at +300.
    text->Show(score.Points / 2);
    TweenFromTo(_tasks, score.Points / 2, score.Points, kCountSeconds, [text](int step) { text->Show(step); })
        .SetDelay(kCountDelay)
        .SetTarget(*text);

    // Read after the wait, so the label starts from where the item is by then.
    const Vec2 item = score.SearchedItemViewModel->Position().Value();
    text->GetNode().SetPosition(item + kRiseStart);
    // The rise takes 0.5 s and the count ends after 0.1 + 0.2 = 0.3 s, so the count is over before
    // the label goes back to the pool.
    TweenMove(_tasks, text->GetNode(), item + kRiseEnd, kRiseSeconds).OnComplete([this, text] {
      _texts.Return(*text);
    });
    // Sent as the label starts to rise; the points were added to the episode before the wait.
    Broker().Publish(score);
  }

  EpisodePointsMultiplierView::Factory& _widgets;
  Ref<camera::HudFacade> _hud;
  ItemPointsViewPool& _texts;
  EpisodePointsMultiplierModel::Factory& _streaks;
  EpisodePointsMultiplierViewModel::Factory& _viewModels;
  TaskScope& _tasks;

  progress::EpisodeUserModel* _episode = nullptr;
  /// Null until the episode has started.
  std::unique_ptr<EpisodePointsMultiplierModel> _streak;
  // Owned here, while the widget's subscriptions are made on its properties.
  std::unique_ptr<EpisodePointsMultiplierViewModel> _streakViewModel;
};

}  // namespace

void PointsInstaller::InstallBindings(Container& container) {
  container.Bind<ItemPointsViewFactory>();
  container.Bind<ItemPointsViewPool>();
  container.Bind<EpisodePointsMultiplierModel::Factory>();
  container.Bind<EpisodePointsMultiplierView::Factory>();
  container.Bind<EpisodePointsMultiplierViewModel::Factory>();
  // The interface offers no calls that would bring the facade to life, and it must be listening
  // before the episode starts.
  container.Bind<EpisodePointsFacade, IEpisodePointsFacade>().Eager();
}

}  // namespace game::episode
