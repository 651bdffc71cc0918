#pragma once

#include <memory>
#include <string>

#include "core/messages/message_broker.h"
#include "core/user_data/one_time_events.h"
#include "game/economy/currency_exchange.h"
#include "game/economy/valuable_change_observer.h"
#include "game/flow/tutorial_launchers.h"
#include "game/lobby/season_locker_view.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/config/season_config.h"
#include "windows/tutorial_payload.h"
#include "windows/windows_service.h"

namespace game::lobby {

class WindowSeasonUnlock;

/// Runs the locker of one season: its price, its attention mark, the way to the purchase and the
/// clearing of the clouds. It stops listening when the lock image is destroyed.
class SeasonLockerPresenter {
 public:
  class Factory {
   public:
    Factory(SeasonLockerView::Factory& views, runtime::Container& container)
        : _views(views), _container(container) {}

    std::unique_ptr<SeasonLockerPresenter> Create(const SeasonAreaScheme& area);

   private:
    SeasonLockerView::Factory& _views;
    runtime::Container& _container;
  };

  SeasonLockerPresenter(SeasonLockerView view, std::string seasonId, core::IMessageBrokerService& broker,
                        const progress::IActiveNarrativeEpisodeProvider& narrative,
                        windows::IWindowsService& windows, const progress::ISeasonConfigsProvider& seasons,
                        economy::IValuableChangeObserver& valuables,
                        economy::ICurrencyExchangeService& exchange,
                        const core::IOneTimeEventsProvider& events,
                        const flow::ITutorialLobbyLauncher& tutorials);

  const SeasonLockerView& View() const { return _view; }
  bool CanAfford() const { return _exchange.CanExchange(_price); }
  /// For the purchase windows that it opens from now on.
  void AddTutorialWindowOpenPayload(windows::TutorialHooks<WindowSeasonUnlock> hooks) {
    _hooks = std::move(hooks);
  }
  /// Once the windows are gone, hides the lock and fades the clouds. Run it in the scene's scope.
  runtime::Task<> PlayUnlock();

 private:
  /// No season is for sale before the tutorial that sells the first is due.
  bool IsDisabled() const;
  void SetupAlert();
  void HandleClick();

  SeasonLockerView _view;
  std::string _seasonId;
  rewards::RewardCurrency _price;
  core::IMessageBrokerService& _broker;
  const progress::IActiveNarrativeEpisodeProvider& _narrative;
  windows::IWindowsService& _windows;
  economy::ICurrencyExchangeService& _exchange;
  const core::IOneTimeEventsProvider& _events;
  const flow::ITutorialLobbyLauncher& _tutorials;
  windows::TutorialHooks<WindowSeasonUnlock> _hooks;
  runtime::TaskScope _subscriptions;
};

}  // namespace game::lobby
