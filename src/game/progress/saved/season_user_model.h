/*
 * Holds what is saved about one season: its points and stars, and a timer history and an episode
 * in play for each of two pools. `isUnique` chooses the pool, so code that handles one completion
 * must pass the same value to both selectors.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"

namespace game::progress {

/// The completions of one pool. It is kept and saved, but `IEpisodeTimerValueProvider` alone decides
/// which episodes are timed.
class SeasonTimerModel {
 public:
  static constexpr size_t CompletedAnyEpisodesCountToActivateTimer = 4;

  // A standard completion under an active timer ends it and is not recorded itself. From a fresh
  // model, the fourth standard completion in a row switches the timer on and the fifth switches it
  // off.
  void AddCompletedEpisodeType(flow::EpisodeType episodeType);

  void Describe(auto& member) {
    member("TimerActive", TimerActive);
    member("_completedEpisodesHistory", _completedEpisodesHistory);
  }

  bool TimerActive = false;

 private:
  std::vector<flow::EpisodeType> _completedEpisodesHistory;
};

/// An unlocked season.
struct SeasonUserModel {
  explicit SeasonUserModel(std::string seasonId = {}) : SeasonID(std::move(seasonId)) {}

  /// Both keep the points between 0 and the largest `int`.
  void AddPoints(int pointsToAdd);
  void SetPoints(int points);
  /// Clamped to the range of stars.
  void SetStarLevel(float star);
  // Cuts off the fraction, so 2.9 stars count as 2.
  int StarInt() const { return static_cast<int>(Star); }
  bool AllStarsCompleted() const;

  // Returns a reference into this season, so changes made through it are saved with the season.
  progress::SeasonTimerModel& SeasonTimerModelFor(bool isUnique) {
    return isUnique ? SeasonTimerModelUnique : SeasonTimerModel;
  }
  progress::StandardEpisodeUserModel& StandardEpisodeUserModelFor(bool isUnique) {
    return isUnique ? StandardEpisodeUserModelUnique : StandardEpisodeUserModel;
  }

  // The strings are the keys of the saved data: after a change to one, values stored under the old
  // key are no longer matched.
  void Describe(auto& member) {
    member("SeasonID", SeasonID);
    member("Points", Points);
    member("Star", Star);
    member("SeasonTimerModel", SeasonTimerModel);
    member("SeasonTimerModelUnique", SeasonTimerModelUnique);
    member("StandardEpisodeUserModel", StandardEpisodeUserModel);
    member("StandardEpisodeUserModelUnique", StandardEpisodeUserModelUnique);
  }

  std::string SeasonID;
  // Reading can leave an out-of-range value here and in `Star` until `ReadJson` has run the
  // setters.
  int Points = 0;
  float Star = 0;
  // The member has the same name as its type, so the type needs `progress::` in this struct.
  progress::SeasonTimerModel SeasonTimerModel;
  progress::SeasonTimerModel SeasonTimerModelUnique;
  progress::StandardEpisodeUserModel StandardEpisodeUserModel;
  progress::StandardEpisodeUserModel StandardEpisodeUserModelUnique;
};

void ReadJson(const runtime::JsonReader& reader, SeasonUserModel& model);

}  // namespace game::progress
