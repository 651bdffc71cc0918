/*
 * Fills the season map: unlocked seasons get their pins, the others a locker. `CreatePins` comes
 * first, since it makes the lockers that `UnlockRegion` later plays and replaces with pins. The
 * saved progress decides between pins and locker, and the active narrative episode decides which
 * pin stands at a season's default place. The installer at the end binds this class and its
 * helpers to their interfaces.
 */
#include "game/lobby/pins_setup.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/ui/image.h"
#include "game/camera/camera_move.h"
#include "game/lobby/map_factories.h"
#include "game/lobby/narrative_marker.h"
#include "game/lobby/season_locker_presenter.h"
#include "game/progress/config/standard_episodes_count.h"
#include "game/progress/saved/game_progress_user_model.h"

namespace game::lobby {
namespace {

using namespace progress;
using namespace runtime;

class PinsSetup final : public IPinsSetup {
 public:
  PinsSetup(camera::ICameraMove& cameraMove, ILobbySeasonAreasSchemesProvider& areas,
            const IActiveNarrativeEpisodeProvider& narrative, IEpisodePinFactory& pins,
            core::IUserDataProvider<GameProgressUserModel>& progress,
            SeasonLockerPresenter::Factory& lockerFactory, assets::IAssetsProvider& assets,
            const IStandardEpisodesCountProvider& counts, TaskScope& tasks)
      : _cameraMove(cameraMove),
        _areas(areas),
        _narrative(narrative),
        _pins(pins),
        _progress(progress),
        _lockerFactory(lockerFactory),
        _assets(assets),
        _counts(counts),
        _tasks(tasks) {}

  // With season A unlocked and B locked, A gets pins and B a locker; `FindLockerPresenter` then
  // gives null for A. Meant to run once, as a second call would create the pins again.
  void CreatePins() override {
    if (const NarrativeEpisodeConfig* episode = _narrative.TryGetActiveNarrativeConfig()) {
      // The narrative pin stands at its area's default place, so that is where the camera goes.
      const ISeasonAreaScheme& area = _areas.GetSeasonAreaSchemeFor(episode->SeasonEpisode.SeasonID);
      // Started in the task scope and not awaited, so the pins are created without waiting for the
      // camera.
      _tasks.Start(_cameraMove.ForceMove(area.PositionLocationDefaultVector2(), 0));
    }
    for (const auto& [key, area] : _areas.AllSeasonsSchemes()) {
      if (_progress.Data().IsSeasonUnlocked(area.SeasonID))
        CreateSeasonPins(area.SeasonID);
      else
        _lockers.emplace(area.SeasonID, _lockerFactory.Create(area));
    }
  }

  // The ID is taken by value because the coroutine still needs it after the unlock animation, when
  // the caller's string may be gone. A season without a locker throws before any pin is created.
  Task<> UnlockRegion(std::string seasonId) override {
    co_await GetLockerPresenter(seasonId).PlayUnlock();
    // Only after the animation has ended, so the pins do not appear while the locker is still
    // playing. The locker's presenter stays in `_lockers`, so it can still be found afterwards.
    CreateSeasonPins(seasonId);
  }

  // Null until a narrative pin has been created.
  NarrativeEpisodePinView* PinNarrative() const override { return _pinNarrative.Get(); }

  SeasonLockerPresenter* FindLockerPresenter(const std::string& seasonId) const override {
    const auto found = _lockers.find(seasonId);
    return found == _lockers.end() ? nullptr : found->second.get();
  }

 private:
  // The narrative pin takes the place of the standard one while the story is in this season, as
  // both would stand on the same spot. The unique pin has its own place and is handled
  // independently.
  void CreateSeasonPins(const std::string& seasonId) {
    CreateUniquePin(seasonId);
    if (const NarrativeEpisodeConfig* episode = _narrative.TryGetActiveNarrativeConfigForSeason(seasonId))
      CreateNarrativePin(*episode);
    else
      _pins.Create<StandardEpisodePinView>(seasonId);
  }

  /// Only for a season that has unique episodes, from its first star on.
  void CreateUniquePin(const std::string& seasonId) {
    // A season without unique episodes gets no such pin, whatever its progress.
    if (_counts.GetStandardEpisodesCount(seasonId, /*fromUnique=*/true) <= 0) return;
    const SeasonUserModel* season = _progress.Data().FindSeason(seasonId);
    if (!season || season->StarInt() > 0) _pins.Create<StandardEpisodePinViewUnique>(seasonId);
  }

  void CreateNarrativePin(const NarrativeEpisodeConfig& episode) {
    // `Create` has already initialized the pin; only the portrait, which depends on the episode,
    // is left to set.
    _pinNarrative = _pins.Create<NarrativeEpisodePinView>(episode.SeasonEpisode.SeasonID);
    _pinNarrative->Character->SetSprite(PortraitOf(episode, _assets));
  }

  camera::ICameraMove& _cameraMove;
  ILobbySeasonAreasSchemesProvider& _areas;
  const IActiveNarrativeEpisodeProvider& _narrative;
  IEpisodePinFactory& _pins;
  core::IUserDataProvider<GameProgressUserModel>& _progress;
  SeasonLockerPresenter::Factory& _lockerFactory;
  assets::IAssetsProvider& _assets;
  const IStandardEpisodesCountProvider& _counts;
  TaskScope& _tasks;

  Ref<NarrativeEpisodePinView> _pinNarrative;
  // Owns the presenters, keyed by season. Entries are not removed, so the pointers handed out stay
  // valid as long as this object lives.
  std::map<std::string, std::unique_ptr<SeasonLockerPresenter>> _lockers;
};

}  // namespace

// For callers that rely on a locker being there; use `FindLockerPresenter` where its absence is
// normal.
SeasonLockerPresenter& IPinsSetup::GetLockerPresenter(const std::string& seasonId) const {
  SeasonLockerPresenter* locker = FindLockerPresenter(seasonId);
  if (!locker) throw std::out_of_range(fmt::format("Season \"{}\" has no locker", seasonId));
  return *locker;
}

// Stands in this file because `PinsSetup` is in the unnamed namespace and can't be named
// elsewhere; other code reaches it through `IPinsSetup`.
void PinsSetupInstaller::InstallBindings(Container& container) {
  container.Bind<PinsSetup, IPinsSetup>();
  container.Bind<LobbySeasonAreasSchemesProvider, ILobbySeasonAreasSchemesProvider>();
  container.Bind<EpisodePinFactory, IEpisodePinFactory>();
  container.Bind<CloudsFactory>();
  container.Bind<SeasonLockerView::Factory>();
  container.Bind<SeasonLockerPresenter::Factory>();
  container.Bind<EpisodeLauncherViewRootPointFactory, IEpisodeLauncherViewRootPointFactory>();
}

}  // namespace game::lobby
