#pragma once

#include "game/analytics/analytics_service.h"
#include "game/flow/episode_settings.h"
#include "game/progress/saved/game_progress_user_model.h"

namespace game::analytics {

class MissionEventArgsFactory {
 public:
  explicit MissionEventArgsFactory(core::IUserDataProvider<progress::GameProgressUserModel>& progress)
      : _progress(progress) {}

  /// A narrative episode's attempt is the pass through the story that the player is on now, from 1.
  MissionEventArgs CreateMissionEventArgs(const flow::IEpisodeSettings& episodeSettings) const;

 private:
  core::IUserDataProvider<progress::GameProgressUserModel>& _progress;
};

}  // namespace game::analytics
