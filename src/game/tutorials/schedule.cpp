/*
 * Holds the fixed tables of tutorials: a config for each type, and the function that makes the
 * tutorial, in one list for the lobby and one for gameplay. The tables share nothing but the type,
 * so a new tutorial needs an entry in both.
 */
#include "game/tutorials/schedule.h"

#include "game/tutorials/gameplay/gameplay_tutorials.h"

namespace game::tutorials {

using enum flow::TutorialType;

TutorialConfigsProvider::TutorialConfigsProvider() {
  const std::vector<TutorialConfig> configs{{WhatIsQuest, "1"},     {SeasonUnlock, "3"}, {Collections, "11"},
                                            {FirstSingleItem, "1"}, {Producer, "2"},     {Hint, "2"},
                                            {Magnet, "3"},          {Zoom, "4"},         {Compass, "4"}};
  // `emplace` keeps the first config if a type is listed twice.
  for (const TutorialConfig& config : configs) _allTutorials.emplace(config.TutorialType, config);
}

// Throws `std::out_of_range` for a type without a config. The reference points into the map and
// lasts as long as the provider.
const TutorialConfig& TutorialConfigsProvider::GetConfigFor(flow::TutorialType tutorialType) const {
  return _allTutorials.at(tutorialType);
}

// The vectors keep the order written here.
AllTutorialsInGame::AllTutorialsInGame()
    : AllLobbyTutorialTypes{{WhatIsQuest, CreateTutorialWhatIsQuest},
                            {SeasonUnlock, CreateTutorialSeasonUnlock},
                            {Collections, CreateTutorialCollections}},
      AllGameplayTutorialTypes{{FirstSingleItem, CreateTutorialFirstSearchedItem},
                               {Producer, CreateTutorialFirstProducer},
                               {Hint, CreateTutorialHint},
                               {Magnet, CreateTutorialMagnet},
                               {Zoom, CreateTutorialZoom},
                               {Compass, CreateTutorialCompass}} {}

}  // namespace game::tutorials
