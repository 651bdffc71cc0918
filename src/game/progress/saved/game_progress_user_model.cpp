/*
 * Looks up seasons by ID, adds one on its first request, and repairs the progress after it is
 * read.
 */
#include "game/progress/saved/game_progress_user_model.h"

#include <algorithm>

#include "runtime/json.h"

namespace game::progress {

SeasonUserModel& GameProgressUserModel::GetOrUnlockSeasonUserModel(std::string_view seasonId) {
  if (SeasonUserModel* season = FindSeason(seasonId)) return *season;
  // Growing the vector moves the pointers and not the seasons they own, so references given out
  // earlier stay valid.
  return *SeasonUserModels.emplace_back(std::make_unique<SeasonUserModel>(std::string(seasonId)));
}

SeasonUserModel* GameProgressUserModel::FindSeason(std::string_view seasonId) const {
  const auto found = std::ranges::find(SeasonUserModels, seasonId, &SeasonUserModel::SeasonID);
  return found == SeasonUserModels.end() ? nullptr : found->get();
}

void ReadJson(const runtime::JsonReader& reader, GameProgressUserModel& model) {
  model.Describe(reader);
  // `FindSeason` looks through each pointer, so a null left here would be dereferenced by a
  // search.
  std::erase(model.SeasonUserModels, nullptr);
  model.CountOfCompletedEpisodesOfAllTypes =
      std::clamp(model.CountOfCompletedEpisodesOfAllTypes, 0, kLargestSavedCount);
  auto& pending = model.PendingStandardEpisodeToFinish;
  if (pending && pending->SeasonID.empty()) pending.reset();
}

}  // namespace game::progress
