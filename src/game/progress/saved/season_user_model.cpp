/*
 * Keeps a season's points and stars within their limits, and turns the completions of a pool into
 * its timer flag. Reading fills the members directly and then sends them through the setters, so
 * loaded values obey the same limits.
 */
#include "game/progress/saved/season_user_model.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/config/season_config.h"
#include "game/rewards/reward_arithmetic.h"
#include "runtime/json.h"

namespace game::progress {

void SeasonTimerModel::AddCompletedEpisodeType(flow::EpisodeType episodeType) {
  using enum flow::EpisodeType;
  std::vector<flow::EpisodeType>& history = _completedEpisodesHistory;
  if (episodeType == Standard && TimerActive) {
    TimerActive = false;
    history.clear();
    return;
  }
  history.push_back(episodeType);
  // Three narrative episodes switch the timer off but stay in the history, so the next completion,
  // whatever its type, is the fourth and switches it on.
  if (history == std::vector{Narrative, Narrative, Narrative}) {
    TimerActive = false;
  } else if (history.size() >= CompletedAnyEpisodesCountToActivateTimer) {
    TimerActive = true;
    history.clear();
  }
}

void SeasonUserModel::AddPoints(int pointsToAdd) {
  // Added in 64 bits, since 2147483647 + 1 would overflow an `int` before the clamp could act.
  Points = rewards::ClampAmount(int64_t{Points} + pointsToAdd);
}

void SeasonUserModel::SetPoints(int points) { Points = std::max(0, points); }

void SeasonUserModel::SetStarLevel(float star) {
  Star = std::clamp<float>(star, SeasonConstants::StarsMin, SeasonConstants::StarsMax);
}

bool SeasonUserModel::AllStarsCompleted() const { return StarInt() >= SeasonConstants::StarsMax; }

void ReadJson(const runtime::JsonReader& reader, SeasonUserModel& model) {
  model.Describe(reader);
  model.SetPoints(model.Points);
  model.SetStarLevel(model.Star);
}

}  // namespace game::progress
