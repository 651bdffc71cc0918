/*
 * Turns a finished episode into saved progress: the total count, the season's timer record, its
 * points and stars, and the next step of the pool or story. HandleProgress does this for an
 * episode that has just ended, while TryForceFinishPendingStandardEpisode does it later from the
 * pending record and gives no points. Both finish by clearing that record, which keeps the episode
 * from being counted twice.
 */
#include "game/episode/finish/complete_progress.h"

#include "core/messages/message_broker.h"
#include "core/user_data/save_trigger.h"
#include "game/episode/finish/mode_finish_handlers.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/container.h"

using namespace game::flow;
using namespace game::progress;

namespace game::episode {
namespace {

class EpisodeCompleteProgressHandlerFacade final : public IEpisodeCompleteProgressHandlerFacade {
 public:
  EpisodeCompleteProgressHandlerFacade(core::IUserDataProvider<GameProgressUserModel>& progress,
                                       const PointsIncreaseHandler& points,
                                       EpisodeModeFinishHandlerFactory& modeHandlers,
                                       core::ISaveTriggerProvider& saves, core::IMessageBrokerService& broker)
      : _progress(progress), _points(points), _modeHandlers(modeHandlers), _saves(saves), _broker(broker) {}

  AddingPointsResult HandleProgress(const IEpisodeSettings& settings, EpisodeUserModel& episodeUserModel,
                                    int points) override {
    ++_progress.Data().CountOfCompletedEpisodesOfAllTypes;
    SeasonUserModel& season = _progress.Data().GetOrUnlockSeasonUserModel(settings.SeasonID());
    // A narrative episode has no standard settings and counts as not unique.
    const bool isUnique = settings.AsStandard() && settings.AsStandard()->IsUnique;
    season.SeasonTimerModelFor(isUnique).AddCompletedEpisodeType(settings.EpisodeType());
    const AddingPointsResult result = _points.ApplyPointsAndRecalculateStars(season, points);
    _broker.Publish(MessageAnalyticsMissionCompleted(settings));
    _modeHandlers.Create(settings.EpisodeType()).IncreaseOnEpisodeComplete(episodeUserModel);
    // Comes last because it also requests the save, and that one request covers all the changes
    // above.
    ClearPendingEpisodeToFinish();
    return result;
  }

  // Leaves the counts, the pool and the pending record alone, so it has to request the save
  // itself.
  AddingPointsResult ReceivePoints(const IEpisodeSettings& settings, int points) override {
    SeasonUserModel& season = _progress.Data().GetOrUnlockSeasonUserModel(settings.SeasonID());
    const AddingPointsResult result = _points.ApplyPointsAndRecalculateStars(season, points);
    _saves.RequestSave();
    return result;
  }

  void TryForceFinishPendingStandardEpisode() override {
    const auto pending = _progress.Data().PendingStandardEpisodeToFinish;
    if (!pending) return;
    ++_progress.Data().CountOfCompletedEpisodesOfAllTypes;
    SeasonUserModel& season = _progress.Data().GetOrUnlockSeasonUserModel(pending->SeasonID);
    StandardEpisodeUserModel& pool = season.StandardEpisodeUserModelFor(pending->IsUnique);
    // The settings are rebuilt from the saved pool, so the message goes out before the handler
    // below moves the pool on. Otherwise it could name the next episode.
    _broker.Publish(MessageAnalyticsMissionCompleted(
        EpisodeSettingsStandard{pending->SeasonID, pool.Number, season.StarInt(), pending->IsUnique}));
    _modeHandlers.Create(EpisodeType::Standard).IncreaseOnEpisodeComplete(pool);
    season.SeasonTimerModelFor(pending->IsUnique).AddCompletedEpisodeType(EpisodeType::Standard);
    ClearPendingEpisodeToFinish();
  }

  void SavePendingEpisodeToFinish(const IEpisodeSettings& settings, bool withReset) override {
    const EpisodeSettingsStandard* standard = settings.AsStandard();
    if (!standard) return;
    // There is room for one pending episode, and a later call replaces the earlier record.
    _progress.Data().PendingStandardEpisodeToFinish = {standard->SeasonID, standard->IsUnique, withReset};
    _saves.RequestSave();
  }

  // Requests the save even when nothing was pending, since its callers in this class rely on it
  // for their own changes.
  void ClearPendingEpisodeToFinish() override {
    _progress.Data().PendingStandardEpisodeToFinish.reset();
    _saves.RequestSave();
  }

 private:
  core::IUserDataProvider<GameProgressUserModel>& _progress;
  const PointsIncreaseHandler& _points;
  EpisodeModeFinishHandlerFactory& _modeHandlers;
  core::ISaveTriggerProvider& _saves;
  core::IMessageBrokerService& _broker;
};

}  // namespace

// The facade's constructor takes the first two, so they are bound along with it.
void CompleteProgressInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<PointsIncreaseHandler>();
  container.Bind<EpisodeModeFinishHandlerFactory>();
  container.Bind<EpisodeCompleteProgressHandlerFacade, IEpisodeCompleteProgressHandlerFacade>();
}

}  // namespace game::episode
