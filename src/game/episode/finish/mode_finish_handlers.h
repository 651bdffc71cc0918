#pragma once

#include <memory>

#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"

namespace runtime {
class Container;
}

namespace game::episode {

/// Moves a standard pool, or the story, on to its next episode.
class IEpisodeModeFinishHandler {
 public:
  virtual ~IEpisodeModeFinishHandler() = default;
  virtual void IncreaseOnEpisodeComplete(progress::EpisodeUserModel& episodeUserModel) = 0;
};

class EpisodeModeFinishHandlerFactory {
 public:
  explicit EpisodeModeFinishHandlerFactory(runtime::Container& container) : _container(container) {}

  /// Each handler is made on first use and kept. Throws `std::out_of_range` for an unknown type.
  IEpisodeModeFinishHandler& Create(flow::EpisodeType episodeType);

 private:
  runtime::Container& _container;
  std::unique_ptr<IEpisodeModeFinishHandler> _standard;
  std::unique_ptr<IEpisodeModeFinishHandler> _narrative;
};

}  // namespace game::episode
