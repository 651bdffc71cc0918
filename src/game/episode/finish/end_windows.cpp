/*
 * Fills the windows that end an episode and turns the player's single choice into the next step.
 * The shared base first shows the stars as they were, then plays their filling once the opening
 * animation is over. The button handlers go through TryChoose before they act, so a second press
 * cannot enter the lobby or apply the extra time again.
 */
#include "game/episode/finish/end_windows.h"

#include <fmt/format.h>

#include <utility>

#include "core/states/game_state_machine.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "game/episode/goals/goals_model.h"
#include "game/flow/game_states.h"
#include "game/progress/stars_view_setup.h"
#include "windows/windows_service.h"

using namespace engine;
using game::progress::IStarsViewSetupBehaviour;

namespace game::episode {

template <class TPayload>
void EndWindow<TPayload>::Describe(Settings& setting) {
  windows::BaseWindow::Describe(setting);
  setting("AmountableRewardsView", _rewardsView);
  setting("StarsView", _starsView);
}

template <class TPayload>
void EndWindow<TPayload>::OnOpening(const Payload& payload) {
  // Kept for OnOpenAnimFinished, which is given no payload.
  _stars = payload.AddingPointsResult;
  _rewardsView->Setup(payload.Rewards, /*hideAmounts=*/false);
  Component::Resolve<IStarsViewSetupBehaviour>().SetStarsWithAmountImmediately(*_starsView,
                                                                               _stars.StarBefore);
}

template <class TPayload>
void EndWindow<TPayload>::OnOpenAnimFinished() {
  // The base class depends on TPayload, so its members are not found by their plain names, hence
  // Component:: here and this-> below.
  auto& stars = Component::Resolve<IStarsViewSetupBehaviour>();
  this->Scope().Start(stars.PlayStarsFilling(_starsView, _stars.StarBefore, _stars.StarAfter));
}

template <class TPayload>
bool EndWindow<TPayload>::TryChoose() {
  // The exchange sets the flag and returns its old value, so the first call gives true and later
  // ones false. Nothing resets it.
  return !std::exchange(_hasChosen, true);
}

template <class TPayload>
void EndWindow<TPayload>::EnterLobby() {
  core::IGameStateMachine& states = Component::Resolve<core::IGameStateMachine>();
  states.Enter<app::LobbyPreloadSceneState>(flow::LobbyScenePayload{});
}

// The template's bodies are in this file, so a window with another payload needs its own line here
// to link.
template class EndWindow<LevelCompletePayload>;
template class EndWindow<TimeOutPayload>;

void WindowLevelComplete::Describe(Settings& setting) {
  EndWindow::Describe(setting);
  setting("ButtonNext", _buttonNext);
}

void WindowLevelComplete::OnOpening(const Payload& payload) {
  EndWindow::OnOpening(payload);
  _buttonNext->OnClickExecute().Subscribe(Scope(), [this] {
    if (TryChoose()) EnterLobby();
  });
}

void WindowTimeOut::Describe(Settings& setting) {
  EndWindow::Describe(setting);
  setting("TotalFoundText", TotalFoundText);
  setting("ButtonNext", ButtonNext);
  setting("ButtonExtraTime", ButtonExtraTime);
  setting("GoalViewsContainer", _goalViews);
  setting("TimeOutTitle", _timeOutTitle);
  setting("AllFoundTitle", _allFoundTitle);
}

void WindowTimeOut::OnOpening(const Payload& payload) {
  EndWindow::OnOpening(payload);
  ShowGoals();
  // The callback is copied into the handler, because the payload is only a reference and the click
  // comes after this method has returned.
  ButtonNext->OnClick().Subscribe(Scope(), [this, reject = payload.OnExtraTimeReject] {
    if (!TryChoose()) return;
    if (reject) reject();
    EnterLobby();
  });
  // Hidden when there is no callback, so the player cannot press it to apply an empty one.
  ButtonExtraTime->GetNode().SetActive(payload.WithExtraTimeButton());
  ButtonExtraTime->OnClick().Subscribe(Scope(), [this, apply = payload.OnExtraTimeApply] {
    if (TryChoose()) Windows().CloseTopmostWindow(apply);
  });
}

void WindowTimeOut::ShowGoals() {
  const auto& goals = Resolve<IEpisodeGoalsModel>();
  const Progress total = TotalProgress(goals);
  // The label's own text is the format and is overwritten here, so this works once per window: a
  // second call would find no placeholder.
  TotalFoundText->SetText(fmt::format(fmt::runtime(TotalFoundText->GetText()), total.ToText()));
  _timeOutTitle->SetActive(!total.IsCompleted());
  _allFoundTitle->SetActive(total.IsCompleted());

  for (const auto& [id, progress] : goals.Progresses()) {
    auto& cell = Resolve<Instantiator>().Instantiate<GoalViewItem>(_goalViews->GoalViewItemTemplate,
                                                                   &_goalViews->GetNode());
    // The goal and the presenter both end with this pass, so the cell gets what it shows from the
    // Initialize call alone.
    GoalModel goal(id, progress);
    GoalInViewPresenter(cell, goal, Resolve<assets::IAssetsProvider>()).Initialize();
  }
}

}  // namespace game::episode
