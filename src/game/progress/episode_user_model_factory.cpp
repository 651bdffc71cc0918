/*
 * Finds the saved model that belongs to an episode and makes its items ready for the scene about
 * to start. The model is looked up first, then its items are checked against the scene's
 * configuration and replaced if they cannot be resumed. Callers get a reference into the user's
 * progress, so what they change there is changed in the saved data.
 */
#include "game/progress/episode_user_model_factory.h"

#include "core/user_data/save_trigger.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/items/episode_items_factory.h"
#include "game/progress/items/episode_items_validator.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/container.h"

namespace game::progress {
namespace {

class EpisodeUserModelFactory final : public IEpisodeUserModelFactory {
 public:
  EpisodeUserModelFactory(const IEpisodeUserModelWithConfigValidator& validator,
                          const IEpisodeItemsUserModelFactory& itemsFactory,
                          core::IUserDataProvider<GameProgressUserModel>& progress,
                          core::ISaveTriggerProvider& saveTrigger,
                          const INarrativeEpisodesConfigsProvider& narratives,
                          const IEpisodeTimerValueProvider& timer)
      : _validator(validator),
        _itemsFactory(itemsFactory),
        _progress(progress),
        _saveTrigger(saveTrigger),
        _narratives(narratives),
        _timer(timer) {}

  EpisodeUserModel& CreateEpisodeUserModel(const flow::IEpisodeSettings& settings,
                                           const IEpisodeItemsConfig& itemsConfig) override {
    EpisodeUserModel& model = SavedModelOf(settings);
    // Items saved for another scene or an older layout may not match the holders now present. A
    // timed episode gets new items even when the old ones match, so that nobody resumes with part
    // of the search already done.
    if (!_validator.IsValid(itemsConfig, *model.Items) || _timer.IsEpisodeWithTimer(settings)) {
      model.Items = _itemsFactory.CreateNewModelWithConfig(itemsConfig);
      // Requested only after a replacement; resuming changes nothing that needs saving.
      _saveTrigger.RequestSave();
    }
    return model;
  }

 private:
  EpisodeUserModel& SavedModelOf(const flow::IEpisodeSettings& settings) {
    GameProgressUserModel& progress = _progress.Data();
    // Each season keeps one model for each pool, not one for each episode. Asking for it unlocks
    // the season if needed.
    if (const flow::EpisodeSettingsStandard* standard = settings.AsStandard())
      return progress.GetOrUnlockSeasonUserModel(standard->SeasonID)
          .StandardEpisodeUserModelFor(standard->IsUnique);

    // The story has a single model across all seasons. The ID in the settings is not consulted
    // here: the saved story decides which episode it is.
    NarrativeEpisodeUserModel& story = progress.NarrativeEpisodeUserModel;
    // A player who has not begun the story has no active episode yet. The first row is activated
    // before the caller looks at the items; an empty table throws.
    if (!story.IsValid()) {
      story.Activate(_narratives.FirstNarrativeEpisodeInGame().ID);
      _saveTrigger.RequestSave();
    }
    return story;
  }

  const IEpisodeUserModelWithConfigValidator& _validator;
  const IEpisodeItemsUserModelFactory& _itemsFactory;
  core::IUserDataProvider<GameProgressUserModel>& _progress;
  core::ISaveTriggerProvider& _saveTrigger;
  const INarrativeEpisodesConfigsProvider& _narratives;
  const IEpisodeTimerValueProvider& _timer;
};

}  // namespace

// Gives the container access to a class that no other file can name.
void EpisodeUserModelFactoryInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<EpisodeUserModelFactory, IEpisodeUserModelFactory>();
}

}  // namespace game::progress
