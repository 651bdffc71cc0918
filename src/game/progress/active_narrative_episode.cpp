/*
 * Keeps the saved narrative episode ID on an existing row of the config table and answers
 * questions about that row. The check runs at construction and again whenever the saved data is
 * overridden, which is what lets `ActiveConfig` look the ID up without testing it.
 */
#include "game/progress/active_narrative_episode.h"

#include "runtime/log.h"

namespace game::progress {

ActiveNarrativeEpisodeProvider::ActiveNarrativeEpisodeProvider(
    core::IUserDataProvider<GameProgressUserModel>& progress,
    const INarrativeEpisodesConfigsProvider& configs)
    : _progress(progress),
      _configs(configs),
      _onOverride(progress.OnDataOverride().Subscribe([this] { EnsureActiveEpisode(); })) {
  EnsureActiveEpisode();
}

const NarrativeEpisodeConfig& ActiveNarrativeEpisodeProvider::ActiveConfig() const {
  return _configs.GetConfig(_progress.Data().NarrativeEpisodeUserModel.ID);
}

const NarrativeEpisodeConfig* ActiveNarrativeEpisodeProvider::TryGetActiveNarrativeConfig() const {
  return _progress.Data().NarrativeEpisodeUserModel.IsCompleted ? nullptr : &ActiveConfig();
}

const NarrativeEpisodeConfig* ActiveNarrativeEpisodeProvider::TryGetActiveNarrativeConfigForSeason(
    std::string_view seasonId) const {
  const NarrativeEpisodeConfig* config = TryGetActiveNarrativeConfig();
  return config && config->SeasonEpisode.SeasonID == seasonId ? config : nullptr;
}

const NarrativeEpisodeConfig* ActiveNarrativeEpisodeProvider::TryGetNarrativeConfig(
    const std::string& configId) const {
  // A negative order number marks an unknown ID, so `GetConfig` is asked only for rows that exist.
  return _configs.NumberOrderOf(configId) < 0 ? nullptr : &_configs.GetConfig(configId);
}

// A saved ID that has a row is left alone, even when its episode is completed. One without a row
// is logged and replaced by the first episode; an invalid model gets the first episode without a
// warning.
void ActiveNarrativeEpisodeProvider::EnsureActiveEpisode() {
  NarrativeEpisodeUserModel& story = _progress.Data().NarrativeEpisodeUserModel;
  if (story.IsValid()) {
    if (TryGetNarrativeConfig(story.ID)) return;
    runtime::LogWarning("The saved narrative episode \"{}\" no longer exists; the story begins again",
                        story.ID);
  }
  story.Activate(_configs.FirstNarrativeEpisodeInGame().ID);
}

}  // namespace game::progress
