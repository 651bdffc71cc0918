/*
 * Runs the lobby tutorials due for the active narrative episode and records those that pass. The
 * launcher visits its list in order and sends each entry, by its payload type, to one of two Run
 * overloads. A separate switch-off marks the season unlock tutorial as passed when a season is
 * bought, or at initialization when the season is already owned. Both write to the one-time events
 * that MustBeShown reads, so either can take a tutorial off the list.
 */
#include "core/messages/message_broker.h"
#include "core/user_data/data_container.h"
#include "game/flow/tutorial_passed.h"
#include "game/lobby/messages.h"
#include "game/lobby/pins_setup.h"
#include "game/progress/active_narrative_episode.h"
#include "game/tutorials/installers.h"
#include "game/tutorials/lobby/map_focus.h"
#include "game/tutorials/schedule.h"
#include "game/tutorials/tutorial_service.h"
#include "runtime/container.h"

namespace game::tutorials {
namespace {

using namespace runtime;
using flow::TutorialPassedEventMessage;
using flow::TutorialType;

class TutorialLobbyLauncher final : public flow::ITutorialLobbyLauncher {
 public:
  TutorialLobbyLauncher(lobby::IPinsSetup& pins, ITutorialService& service,
                        const progress::IActiveNarrativeEpisodeProvider& narrative,
                        const AllTutorialsInGame& tutorials, const ITutorialConfigsProvider& configs,
                        core::IOneTimeEventsProvider& events)
      : _pins(pins),
        _service(service),
        _narrative(narrative),
        _tutorials(tutorials),
        _configs(configs),
        _events(events) {}

  Task<> TryLaunch() override {
    for (const auto& [type, tutorial] : _tutorials.AllLobbyTutorialTypes) {
      // Asked afresh for each entry, since the events or the active episode may have changed while
      // an earlier tutorial was awaited.
      if (!MustBeShown(type)) continue;
      // The entry is a variant, and the generic lambda picks the Run overload for the type it
      // holds. A new payload type needs its own overload, or this line no longer compiles.
      const Outcome outcome = co_await std::visit([this](auto each) { return Run(each); }, tutorial);
      // StillDue writes no record, so the same entry comes up again at the next launch while its
      // episode is active.
      if (outcome == Outcome::Passed) _events.Complete(TutorialPassedEventMessage(type));
    }
  }

  bool MustBeShown(TutorialType tutorialType) const override {
    return !_events.IsCompleted(TutorialPassedEventMessage(tutorialType)) && IsNeededLevel(tutorialType);
  }

 private:
  bool IsNeededLevel(TutorialType tutorialType) const {
    // The match is exact. A tutorial configured for ID 4 is due while 4 is active; once 5 is
    // active it is no longer shown, even if it was never passed.
    return _narrative.ActiveConfig().ID == _configs.GetConfigFor(tutorialType).NarrativeEpisodeCurrentID;
  }

  Task<Outcome> Run(TutorialClass<> tutorial) { return _service.Execute(tutorial); }

  Task<Outcome> Run(TutorialClass<SeasonUnlockPayload> tutorial) {
    // The season is that of the active episode, which MustBeShown has already matched to this
    // tutorial. Without a locker there is nothing to unlock, so the tutorial is passed rather than
    // left due.
    auto* locker = _pins.FindLockerPresenter(_narrative.ActiveConfig().SeasonEpisode.SeasonID);
    if (!locker) co_return Outcome::Passed;
    co_return co_await _service.Execute(tutorial, SeasonUnlockPayload{*locker});
  }

  lobby::IPinsSetup& _pins;
  ITutorialService& _service;
  const progress::IActiveNarrativeEpisodeProvider& _narrative;
  const AllTutorialsInGame& _tutorials;
  const ITutorialConfigsProvider& _configs;
  core::IOneTimeEventsProvider& _events;
};

/// Outside its tutorial no season is for sale until that tutorial is passed. So whoever buys a season, or
/// already owns the one it sells, has passed it: else the story would stop at the next locked season.
class TutorialSeasonUnlockSwitchOff final : public IInitializable {
 public:
  TutorialSeasonUnlockSwitchOff(core::IUserDataProvider<progress::GameProgressUserModel>& progress,
                                const progress::IActiveNarrativeEpisodeProvider& narrative,
                                const ITutorialConfigsProvider& configs, core::IOneTimeEventsProvider& events,
                                core::IMessageBrokerService& broker, TaskScope& tasks)
      : _progress(progress), _narrative(narrative), _configs(configs), _events(events) {
    // Subscribed in the constructor, so a purchase made before Initialize is caught as well. The
    // callback captures this object, and the task scope sets how long the subscription lasts.
    broker.Receive<lobby::MessageSeasonUnlocked>().Subscribe(tasks, [this] { MarkPassed(); });
  }

  /// Ahead of the lockers, which read the marker when they are made.
  void Initialize() override {
    const auto* episode =
        _narrative.TryGetNarrativeConfig(_configs.GetConfigFor(_passed.Type).NarrativeEpisodeCurrentID);
    // An ID that matches no narrative episode gives null, and the event is then left as it is.
    if (episode && _progress.Data().IsSeasonUnlocked(episode->SeasonEpisode.SeasonID)) MarkPassed();
  }

 private:
  void MarkPassed() {
    // Both the check in Initialize and each later purchase lead here, so the guard keeps this
    // class from completing the event a second time.
    if (!_events.IsCompleted(_passed)) _events.Complete(_passed);
  }

  const TutorialPassedEventMessage _passed{TutorialType::SeasonUnlock};
  core::IUserDataProvider<progress::GameProgressUserModel>& _progress;
  const progress::IActiveNarrativeEpisodeProvider& _narrative;
  const ITutorialConfigsProvider& _configs;
  core::IOneTimeEventsProvider& _events;
};

}  // namespace

void TutorialInstallerLobby::InstallBindings(Container& container) {
  container.Bind<TutorialLobbyLauncher, flow::ITutorialLobbyLauncher>();
  container.Bind<TutorialSeasonUnlockSwitchOff>();
  container.Bind<MapFocus>();
}

}  // namespace game::tutorials
