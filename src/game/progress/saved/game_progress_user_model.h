#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/user_data/data_container.h"
#include "game/progress/saved/episode_user_model.h"
#include "game/progress/saved/season_user_model.h"

namespace game::progress {

/// A timed episode that has had its first time-out and is yet to be counted as finished.
struct EpisodeSettingsStandardSerializable {
  void Describe(auto& member) {
    member("SeasonID", SeasonID);
    member("IsUnique", IsUnique);
    member("WithResetNumber", WithResetNumber);
  }

  std::string SeasonID;
  bool IsUnique = false;
  bool WithResetNumber = false;
};

/// The player's way through seasons and episodes. Reading it drops nulls from its lists and brings its
/// numbers into range, so the rest of the game can trust both.
struct GameProgressUserModel {
  /// Asking for a season unlocks it. The entry stays at its address; the caller requests the save.
  SeasonUserModel& GetOrUnlockSeasonUserModel(std::string_view seasonId);
  /// Null while the season is locked.
  SeasonUserModel* FindSeason(std::string_view seasonId) const;
  bool IsSeasonUnlocked(std::string_view seasonId) const { return FindSeason(seasonId) != nullptr; }

  void Describe(auto& member) {
    member("SeasonUserModels", SeasonUserModels);
    member("NarrativeEpisodeUserModel", NarrativeEpisodeUserModel);
    member("CountOfCompletedEpisodesOfAllTypes", CountOfCompletedEpisodesOfAllTypes);
    member("PendingStandardEpisodeToFinish", PendingStandardEpisodeToFinish);
  }

  /// In the order of unlocking.
  std::vector<std::unique_ptr<SeasonUserModel>> SeasonUserModels;
  progress::NarrativeEpisodeUserModel NarrativeEpisodeUserModel;
  int CountOfCompletedEpisodesOfAllTypes = 0;
  std::optional<EpisodeSettingsStandardSerializable> PendingStandardEpisodeToFinish;
};

void ReadJson(const runtime::JsonReader& reader, GameProgressUserModel& model);

using GameProgressUserData = core::UserData<"GameProgressUserData", GameProgressUserModel>;

}  // namespace game::progress
