/*
 * Turns the plain fields of a SavedGame into the text of a saved document. Document fills fresh
 * user-data containers through the game's own models, then joins what each serializes to. Storing
 * the text is left to the caller.
 */
#include "support/app/saved_game.h"

#include <fmt/format.h>

#include "core/user_data/one_time_events.h"
#include "game/boosters/unlocked_user_model.h"
#include "game/collections/collections.h"
#include "game/economy/user_data.h"
#include "game/flow/tutorial_launchers.h"
#include "game/progress/saved/game_progress_user_model.h"

namespace support {

using namespace game;

// The names come from the enumeration itself, so a tutorial type added there is included at once:
// an enumerator called Zoom would give "ZoomPassed".
std::vector<std::string> SavedGame::AllTutorialsPassed() {
  std::vector<std::string> events;
  for (const auto& [type, name] : EnumNames(flow::TutorialType{}))
    events.push_back(fmt::format("{}Passed", name));
  return events;
}

std::string SavedGame::Document() const {
  progress::GameProgressUserData progress;
  progress.Data().NarrativeEpisodeUserModel.ID = story;
  progress.Data().CountOfCompletedEpisodesOfAllTypes = completedEpisodes;
  for (const Season& season : seasons) {
    // A reference into the progress model, so the assignments below land in the document.
    progress::SeasonUserModel& saved = progress.Data().GetOrUnlockSeasonUserModel(season.id);
    saved.Points = season.points;
    saved.Star = season.stars;
    saved.StandardEpisodeUserModel.Number = season.standardEpisode;
  }

  economy::CurrenciesStorageUserData currencies;
  economy::CurrencyStorage& purse = currencies.Data();
  // Without a value the purse gets no coin entry here, which is not the same as an entry of zero.
  if (coins) purse.AddNewValuableIfNotExists(rewards::CurrencyType::Coin, *coins);

  economy::BoostersStorageUserData store;
  boosters::BoostersUnlockedUserData unlocked;
  for (const Booster& booster : boosters) {
    store.Data().AddNewValuableIfNotExists(booster.type, booster.amount);
    unlocked.Data().Unlock(booster.type);
    // Uses are replayed one at a time on the unlocked model only. With an amount of 5 and 2 uses,
    // the store still says 5, so the amount means what is left after them.
    for (int use = 0; use < booster.timesUsed; ++use) unlocked.Data().HandleUsingBooster(booster.type);
  }

  collections::CollectionsUserData trinkets;
  if (hasMusicBox)
    for (const char* item : {"trinket_key", "trinket_bell", "trinket_gear", "trinket_swan"})
      trinkets.Data().SetItem("MusicBox", item, /*isFound=*/true);

  core::OneTimeEventsUserData oneTimeEvents;
  oneTimeEvents.Data().CompletedEvents = events;

  // Doubled braces are literal ones to fmt, and each of the six placeholders takes one whole
  // serialized container.
  return fmt::format(R"({{"Containers":[{},{},{},{},{},{}]}})", oneTimeEvents.SerializedData(),
                     currencies.SerializedData(), progress.SerializedData(), store.SerializedData(),
                     unlocked.SerializedData(), trinkets.SerializedData());
}

}  // namespace support
