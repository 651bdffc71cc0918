/*
 * Decides which gameplay tutorials run for an episode and records those that were passed. The
 * launcher walks its list in order, awaiting one tutorial at a time and skipping those already
 * recorded or meant for another episode. A separate watcher records the zoom tutorial when the
 * player zooms. The two share nothing but the one-time events, where a record is keyed by tutorial
 * type.
 */
#include "game/camera/camera_zoom.h"
#include "game/episode/items/items_setup.h"
#include "game/flow/tutorial_passed.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/tutorials/gameplay/spotlight.h"
#include "game/tutorials/installers.h"
#include "game/tutorials/overlay/highlight.h"
#include "game/tutorials/schedule.h"
#include "game/tutorials/tutorial_service.h"
#include "runtime/container.h"

namespace game::tutorials {
namespace {

using namespace runtime;
using flow::TutorialPassedEventMessage;
using flow::TutorialType;

class TutorialGamePlayLauncher final : public flow::ITutorialGamePlayLauncher {
 public:
  TutorialGamePlayLauncher(ITutorialService& service, const AllTutorialsInGame& tutorials,
                           const ITutorialConfigsProvider& configs, core::IOneTimeEventsProvider& events,
                           const episode::IEpisodeItemsProvider& items)
      : _service(service), _tutorials(tutorials), _configs(configs), _events(events), _items(items) {}

  Task<> TryLaunch(flow::IEpisodeSettings episodeSettings) override {
    // Stored before the loop, because IsNeededLevel reads it for each type.
    _episodeSettings = std::move(episodeSettings);
    for (const auto& [type, tutorial] : _tutorials.AllGameplayTutorialTypes) {
      // The episode's finish has the screen and the touch lock from its last find on.
      if (_items.EpisodeItemsUserModel().AllItemsFound()) break;
      // MustBeShown is asked right before each run and not once for the whole list, so a record
      // made during an earlier tutorial still counts. A result other than Passed leaves no record,
      // and the tutorial comes up again at a later launch.
      if (MustBeShown(type) && co_await _service.Execute(tutorial) == Outcome::Passed)
        _events.Complete(TutorialPassedEventMessage(type));
    }
  }

  bool MustBeShown(TutorialType tutorialType) const {
    return !_events.IsCompleted(TutorialPassedEventMessage(tutorialType)) && IsNeededLevel(tutorialType);
  }

  bool IsNeededLevel(TutorialType tutorialType) const {
    // AsNarrative gives null for an episode of another kind, and such an episode shows no
    // tutorials.
    const auto* narrative = _episodeSettings.AsNarrative();
    return narrative && narrative->ID == _configs.GetConfigFor(tutorialType).NarrativeEpisodeCurrentID;
  }

 private:
  ITutorialService& _service;
  const AllTutorialsInGame& _tutorials;
  const ITutorialConfigsProvider& _configs;
  core::IOneTimeEventsProvider& _events;
  const episode::IEpisodeItemsProvider& _items;
  flow::IEpisodeSettings _episodeSettings;
};

/// A player who has found the gesture is not taught it.
class TutorialZoomSwitchOffUserAction final : public IInitializable {
 public:
  TutorialZoomSwitchOffUserAction(camera::ICameraZoom& cameraZoom, core::IOneTimeEventsProvider& events,
                                  TaskScope& tasks)
      : _cameraZoom(cameraZoom), _events(events), _tasks(tasks) {}

  void Initialize() override {
    // When the event is already recorded nothing is subscribed, and _watching stays empty.
    if (!_events.IsCompleted(_passed))
      _watching = _cameraZoom.UserZoomed().Subscribe(_tasks, [this] { OnUserZoomed(); });
  }

 private:
  void OnUserZoomed() {
    _events.Complete(_passed);
    // One zoom is enough: dropping the subscription keeps later zooms from completing the event
    // again.
    _watching.Dispose();
  }

  // Used for both the check and the completion, so the two cannot differ in their key.
  const TutorialPassedEventMessage _passed{TutorialType::Zoom};
  camera::ICameraZoom& _cameraZoom;
  core::IOneTimeEventsProvider& _events;
  TaskScope& _tasks;
  WeakSubscription _watching;
};

}  // namespace

void TutorialInstallerGame::InstallBindings(Container& container) {
  container.Bind<TutorialGamePlayLauncher, flow::ITutorialGamePlayLauncher>();
  container.Bind<TutorialZoomSwitchOffUserAction>();
  // Bound so that the scene's container can pass it to the tutorials that take a Spotlight in
  // their constructors.
  container.Bind<Spotlight>();
  container.Bind<HighlightableItem::Factory>();
}

}  // namespace game::tutorials
