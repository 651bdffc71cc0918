/*
 * Sets up the map's pins and decides which window a click opens. `Initialize` runs from base to
 * derived class: the base stores the season and wires the button, then the derived classes settle
 * the timer marker and the lock picture. A click publishes a message and then goes to the virtual
 * `OnClick`. Episode settings are requested at click time, so the window gets those current at
 * that moment.
 */
#include "game/lobby/pin_views.h"

#include "core/messages/message_broker.h"
#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/lobby/window_episode_start.h"
#include "game/lobby/window_reach_star_info.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "game/progress/stars_view_setup.h"
#include "game/rewards/stars_view.h"
#include "windows/windows_service.h"

namespace game::lobby {

using engine::Settings;
using namespace progress;
using windows::IWindowsService;

void EpisodePinView::Describe(Settings& setting) {
  setting("ButtonPlay", ButtonPlay);
  setting("_withStars", _withStars);
  setting("StarsView", _starsView);
}

void EpisodePinView::Initialize(const std::string& season) {
  _season = season;
  // Bound to the pin's scope, since the handler captures `this`. Each call adds a subscription, so
  // initialize a pin once or a click will act twice.
  ButtonPlay->OnClick().Subscribe(Scope(), [this] {
    Resolve<core::IMessageBrokerService>().Publish(core::MessageActionButton::Create(*this));
    OnClick();
  });
  // Stars are optional: the template must both ask for them and supply the view.
  if (_withStars && _starsView)
    Resolve<IStarsViewSetupBehaviour>().SetStarsAsWholeNumbers(*_starsView, season);
}

void NarrativeEpisodePinView::Describe(Settings& setting) {
  // The base settings must be described too, or the button and the stars would stay unset.
  EpisodePinView::Describe(setting);
  setting("Character", Character);
}

void NarrativeEpisodePinView::OnClick() {
  // The hooks are passed along at each click, so replacing them does not affect a window that is
  // already open.
  Resolve<IWindowsService>().OpenInCurrentLayer<WindowEpisodeStart>(
      EpisodeStartPayload(Resolve<IEpisodeLauncher>().EpisodeSettingsNarrative(Season()), _hooks));
}

void StandardEpisodePinViewBase::Describe(Settings& setting) {
  EpisodePinView::Describe(setting);
  setting("TimerMarker", _timerMarker);
}

void StandardEpisodePinViewBase::Initialize(const std::string& season) {
  EpisodePinView::Initialize(season);
  // Decided once, for the episode that is next at this moment; the marker does not follow later
  // progress by itself.
  _timerMarker->SetActive(Resolve<IEpisodeTimerValueProvider>().IsEpisodeWithTimer(
      Resolve<IEpisodeLauncher>().EpisodeSettingsStandard(season, IsUnique())));
}

void StandardEpisodePinViewBase::OnClick() {
  Resolve<IWindowsService>().OpenInCurrentLayer<WindowEpisodeStart>(
      EpisodeStartPayload(Resolve<IEpisodeLauncher>().EpisodeSettingsStandard(Season(), IsUnique())));
}

void StandardEpisodePinViewUnique::Describe(Settings& setting) {
  StandardEpisodePinViewBase::Describe(setting);
  setting("_lockedSprite", _lockedSprite);
  setting("_unLockedSprite", _unLockedSprite);
  setting("_pinImage", _pinImage);
}

void StandardEpisodePinViewUnique::Initialize(const std::string& season) {
  // The base must come first: `IsUnlocked` reads `Season()`, which is empty until the base has
  // stored it.
  StandardEpisodePinViewBase::Initialize(season);
  _pinImage->SetSprite(IsUnlocked() ? _unLockedSprite : _lockedSprite);
}

void StandardEpisodePinViewUnique::OnClick() {
  // The lock is checked anew at each click, while the picture keeps the state it had at
  // `Initialize`. A locked pin explains the stars instead of starting an episode.
  if (IsUnlocked())
    StandardEpisodePinViewBase::OnClick();
  else
    Resolve<IWindowsService>().OpenInCurrentLayer<WindowReachStarInfo>(Season());
}

bool StandardEpisodePinViewUnique::IsUnlocked() const {
  GameProgressUserModel& saved = Resolve<core::IUserDataProvider<GameProgressUserModel>>().Data();
  return saved.GetOrUnlockSeasonUserModel(Season()).AllStarsCompleted();
}

}  // namespace game::lobby
