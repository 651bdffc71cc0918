/*
 * Runs the lock over a season that is for sale. The factory has the view built first, then passes
 * it with the season ID to the container, which makes the presenter. Construction reads the price,
 * fills in the lock image and subscribes to clicks and currency changes. A click opens the
 * purchase window, and `PlayUnlock` clears the lock afterwards.
 */
#include "game/lobby/season_locker_presenter.h"

#include "core/common/node_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/tutorial_passed.h"
#include "game/lobby/season_offer.h"
#include "game/lobby/window_season_unlock.h"
#include "runtime/waits.h"

namespace game::lobby {
namespace {
constexpr float kCloudsFadeSeconds = 0.5f;
}

std::unique_ptr<SeasonLockerPresenter> SeasonLockerPresenter::Factory::Create(const SeasonAreaScheme& area) {
  return _container.Create<SeasonLockerPresenter>(_views.Create(area), area.SeasonID);
}

// Members are set in the order of their declaration: `_price` reads the member `_seasonId`, since
// the parameter has been moved from, and `_subscriptions` needs `_view`.
SeasonLockerPresenter::SeasonLockerPresenter(
    SeasonLockerView view, std::string seasonId, core::IMessageBrokerService& broker,
    const progress::IActiveNarrativeEpisodeProvider& narrative, windows::IWindowsService& windows,
    const progress::ISeasonConfigsProvider& seasons, economy::IValuableChangeObserver& valuables,
    economy::ICurrencyExchangeService& exchange, const core::IOneTimeEventsProvider& events,
    const flow::ITutorialLobbyLauncher& tutorials)
    : _view(std::move(view)),
      _seasonId(std::move(seasonId)),
      _price(UnlockPriceOf(seasons.GetConfig(_seasonId))),
      _broker(broker),
      _narrative(narrative),
      _windows(windows),
      _exchange(exchange),
      _events(events),
      _tutorials(tutorials),
      _subscriptions(_view.LockImageView->Disposable()) {
  SeasonLockImageView& lockImage = *_view.LockImageView;
  lockImage.Button->OnClick().Subscribe(_subscriptions, [this] { HandleClick(); });
  SetupAlert();
  // The currency that changed is not looked at; each change simply works the alert out anew.
  valuables.OnValuableChanged().Subscribe(_subscriptions,
                                          [this](const rewards::RewardCurrency&) { SetupAlert(); });
  lockImage.PriceUnlock->SetText(std::to_string(_price.Value));
  lockImage.ActiveNarrativeEpisodeSeasonMarker->SetupCurrentQuestInfo(_seasonId);
  // This hides only the lock image; the clouds stay over the season.
  lockImage.GetNode().SetActive(!IsDisabled());
}

// A completed tutorial enables the lock for good, and until then it is enabled only while that
// tutorial must be shown.
bool SeasonLockerPresenter::IsDisabled() const {
  const flow::TutorialPassedEventMessage passed(flow::TutorialType::SeasonUnlock);
  return !_events.IsCompleted(passed) && !_tutorials.MustBeShown(passed.Type);
}

// Both conditions are needed: a season the player can afford gets no alert unless the active
// narrative episode is set there.
void SeasonLockerPresenter::SetupAlert() {
  _view.LockImageView->Alert->SetActive(CanAfford() &&
                                        _narrative.TryGetActiveNarrativeConfigForSeason(_seasonId));
}

void SeasonLockerPresenter::HandleClick() {
  if (IsDisabled()) return;
  _windows.OpenInCurrentLayer<WindowSeasonUnlock>(WindowSeasonUnlock::Payload(_seasonId, _hooks));
  _broker.Publish(core::MessageActionButton::Create(*this));
}

// The lock image disappears at once, while the clouds take half a second, and the task ends with
// them. The wait reads `this`, so the presenter must outlive the task.
runtime::Task<> SeasonLockerPresenter::PlayUnlock() {
  co_await runtime::WaitUntil([this] { return _windows.AllClosedAndNotOpening(); });
  _view.LockImageView->GetNode().SetActive(false);
  co_await core::FadeSpriteRenderers(_view.Clouds, 0, kCloudsFadeSeconds);
}

}  // namespace game::lobby
