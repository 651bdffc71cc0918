/*
 * Moves saved progress on after an episode is finished, in one of two ways picked by episode type.
 * The factory has the container build a handler the first time its type is asked for and returns
 * that same one afterwards. The standard handler completes the model it is given, while the
 * narrative one ignores that argument and changes the story model in the saved game progress.
 */
#include "game/episode/finish/mode_finish_handlers.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/container.h"

using namespace game::progress;

namespace game::episode {
namespace {

class EpisodeStandardFinishHandler final : public IEpisodeModeFinishHandler {
 public:
  void IncreaseOnEpisodeComplete(EpisodeUserModel& episodeUserModel) override { episodeUserModel.Complete(); }
};

class EpisodeNarrativeFinishHandler final : public IEpisodeModeFinishHandler {
 public:
  EpisodeNarrativeFinishHandler(const INarrativeEpisodesConfigsProvider& configs,
                                core::IUserDataProvider<GameProgressUserModel>& progress)
      : _configs(configs), _progress(progress) {}

  void IncreaseOnEpisodeComplete(EpisodeUserModel&) override {
    NarrativeEpisodeUserModel& story = _progress.Data().NarrativeEpisodeUserModel;
    story.Complete();
    // Null after the last story episode. With A, B and C in the story, finishing B activates C;
    // finishing C raises Loop by one and activates A again.
    const NarrativeEpisodeConfig* next = _configs.HasNextAfter(story.ID);
    if (!next) ++story.Loop;
    story.Activate(next ? next->ID : _configs.FirstNarrativeEpisodeInGame().ID);
  }

 private:
  const INarrativeEpisodesConfigsProvider& _configs;
  core::IUserDataProvider<GameProgressUserModel>& _progress;
};

}  // namespace

IEpisodeModeFinishHandler& EpisodeModeFinishHandlerFactory::Create(flow::EpisodeType episodeType) {
  switch (episodeType) {
    case flow::EpisodeType::Standard:
      if (!_standard) _standard = _container.Create<EpisodeStandardFinishHandler>();
      return *_standard;
    case flow::EpisodeType::Narrative:
      if (!_narrative) _narrative = _container.Create<EpisodeNarrativeFinishHandler>();
      return *_narrative;
  }
  // A value that matches no case ends up here. The switch has no default, so a compiler that
  // checks enum switches can point out a type left unhandled.
  throw std::out_of_range(fmt::format("episodeType is out of range: {}", static_cast<int>(episodeType)));
}

}  // namespace game::episode
