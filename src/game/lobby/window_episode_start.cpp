/*
 * Fills the start window from its payload and launches the episode on a press of the play button.
 * Narrative and standard episodes share the window but part ways in the task text, the timer
 * marker and the launch call. For a narrative episode the task's phrase is announced once the
 * opening animation has finished, and teardown sends the matching stop.
 */
#include "game/lobby/window_episode_start.h"

#include "core/messages/message_broker.h"
#include "engine/scene/settings.h"
#include "engine/ui/text.h"
#include "game/dialogues/messages.h"
#include "game/episode/finish/completion_rewards.h"
#include "game/lobby/season_offer.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/stars_view_setup.h"
#include "game/rewards/reward_views.h"
#include "game/rewards/stars_view.h"
#include "windows/controls/text_views.h"
#include "windows/windows_service.h"

namespace game::lobby {

using namespace progress;

void WindowEpisodeStart::Describe(engine::Settings& setting) {
  PayloadedWindowWithTutorial::Describe(setting);
  setting("StarsView", _starsView);
  setting("NarrativeTaskText", _narrativeTaskText);
  setting("EpisodeNameText", _episodeNameText);
  setting("AmountableRewardsView", _rewardsView);
  setting("ButtonPlay", ButtonPlay);
  setting("TimerMarker", _timerMarker);
  setting("TextTutorial", TextTutorial);
}

void WindowEpisodeStart::OnOpening(const EpisodeStartPayload& payload) {
  // Must come first: `ShowTask` and `IsTimed` below read the stored payload, not the parameter,
  // and so does the click handler later.
  _payload = payload;
  Resolve<IStarsViewSetupBehaviour>().SetStars(*_starsView, payload.SeasonID());
  _episodeNameText->SetText(
      LocationTitleOf(Resolve<ISeasonConfigsProvider>().GetConfig(payload.SeasonID()), payload.IsUnique()));
  ShowTask();
  _timerMarker->SetActive(IsTimed());
  _rewardsView->Setup(Resolve<episode::IEpisodeCompletionRewardsProvider>().Rewards(payload.EpisodeSettings),
                      /*hideAmounts=*/false);
  ButtonPlay->OnClickExecute().Subscribe(Scope(), [this] { Launch(); });
}

void WindowEpisodeStart::OnOpenAnimFinished() {
  if (IsNarrative()) PublishTaskPhrase(/*isStopped=*/false);
}

void WindowEpisodeStart::OnTeardown() { PublishTaskPhrase(/*isStopped=*/true); }

// A narrative episode never counts as timed, and for one the launcher is not even asked for
// standard settings.
bool WindowEpisodeStart::IsTimed() const {
  return !IsNarrative() &&
         Resolve<IEpisodeTimerValueProvider>().IsEpisodeWithTimer(
             Resolve<IEpisodeLauncher>().EpisodeSettingsStandard(_payload.SeasonID(), _payload.IsUnique()));
}

const NarrativeEpisodeConfig* WindowEpisodeStart::ActiveNarrativeEpisode() const {
  return Resolve<IActiveNarrativeEpisodeProvider>().TryGetActiveNarrativeConfigForSeason(_payload.SeasonID());
}

// The text is hidden for a standard episode, and also for a narrative one when the season holds no
// active episode. The null check therefore guards both the visibility and the text.
void WindowEpisodeStart::ShowTask() {
  const NarrativeEpisodeConfig* episode = IsNarrative() ? ActiveNarrativeEpisode() : nullptr;
  _narrativeTaskText->GetNode().SetActive(episode != nullptr);
  if (episode)
    _narrativeTaskText->SetText(
        episode->NarrativeTaskText(Resolve<core::ISheetDataProvider<NarrativeTaskConfig>>()));
}

// Start and stop carry the same localization and differ only in the flag. Nothing is sent when the
// season does not hold the active narrative episode.
void WindowEpisodeStart::PublishTaskPhrase(bool isStopped) const {
  if (const NarrativeEpisodeConfig* episode = ActiveNarrativeEpisode())
    Resolve<core::IMessageBrokerService>().Publish(
        dialogues::MessagePhrase(episode->NarrativeTaskLocalization, isStopped));
}

// A narrative launch needs only the season, because the saved story decides the episode; a
// standard one also has to say which of the two locations is meant.
void WindowEpisodeStart::Launch() {
  Windows().ForceCloseAllOpenWindowsImmediately();
  auto& launcher = Resolve<IEpisodeLauncher>();
  if (IsNarrative())
    launcher.LaunchNarrative(_payload.SeasonID());
  else
    launcher.LaunchStandard(_payload.SeasonID(), _payload.IsUnique());
}

}  // namespace game::lobby
