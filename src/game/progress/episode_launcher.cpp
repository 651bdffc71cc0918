/*
 * Builds the settings of the next episode from the saved progress or the active story, and enters
 * the preload state with them. Both launches have a guard, so a season with nothing to play leaves
 * the state machine alone. The settings methods can also be called by themselves to preview a
 * launch.
 */
#include "game/progress/episode_launcher.h"

#include "core/states/game_state_machine.h"
#include "game/flow/game_states.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/config/standard_episodes_count.h"
#include "runtime/container.h"

namespace game::progress {
namespace {

// Two methods share their names with types in `flow`. Inside the class the bare name means the
// method, so the types need their `flow::` prefix.
class EpisodeLauncher final : public IEpisodeLauncher {
 public:
  EpisodeLauncher(core::IUserDataProvider<GameProgressUserModel>& progress,
                  const IActiveNarrativeEpisodeProvider& story, core::IGameStateMachine& stateMachine,
                  const IStandardEpisodesCountProvider& counts)
      : _progress(progress), _story(story), _stateMachine(stateMachine), _counts(counts) {}

  void LaunchNarrative(const std::string& season) override {
    // The guard matters because the settings method answers with default settings, not an error,
    // when the season has no active narrative episode.
    if (_story.TryGetActiveNarrativeConfigForSeason(season)) Launch(EpisodeSettingsNarrative(season));
  }

  void LaunchStandard(const std::string& season, bool userIsUniqueSelection) override {
    // Building the settings comes before the check of the pool, so the season is unlocked even
    // when the pool turns out empty and nothing starts.
    const flow::EpisodeSettingsStandard settings = EpisodeSettingsStandard(season, userIsUniqueSelection);
    if (_counts.GetStandardEpisodesCount(season, userIsUniqueSelection) > 0) Launch(settings);
  }

  flow::EpisodeSettingsStandard EpisodeSettingsStandard(const std::string& season,
                                                        bool userIsUniqueSelection) override {
    // Not a plain read: a season that is still locked gets unlocked in the saved progress. This is
    // why the method is not const, unlike the narrative one.
    SeasonUserModel& saved = _progress.Data().GetOrUnlockSeasonUserModel(season);
    const bool fromUnique = userIsUniqueSelection && saved.AllStarsCompleted();
    return {season, saved.StandardEpisodeUserModelFor(fromUnique).Number, saved.StarInt(),
            userIsUniqueSelection};
  }

  flow::EpisodeSettingsNarrative EpisodeSettingsNarrative(const std::string& season) const override {
    const NarrativeEpisodeConfig* config = _story.TryGetActiveNarrativeConfigForSeason(season);
    if (!config) return {};
    // Season and number come from the episode's row in the table, not from the argument.
    return {config->ID, config->SeasonEpisode.SeasonID, config->SeasonEpisode.Episode};
  }

 private:
  void Launch(const flow::IEpisodeSettings& settings) {
    _stateMachine.Enter<app::GameScenePreloadState>(flow::GameScenePayload{settings});
  }

  core::IUserDataProvider<GameProgressUserModel>& _progress;
  const IActiveNarrativeEpisodeProvider& _story;
  core::IGameStateMachine& _stateMachine;
  const IStandardEpisodesCountProvider& _counts;
};

}  // namespace

void EpisodeLauncherInstaller::InstallBindings(runtime::Container& container) {
  // The class is local to this file, so the binding has to be made here.
  container.Bind<EpisodeLauncher, IEpisodeLauncher>();
}

}  // namespace game::progress
