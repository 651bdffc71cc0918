#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/flow/tutorial_launchers.h"
#include "game/tutorials/lobby/lobby_tutorials.h"
#include "game/tutorials/tutorial.h"

// Which tutorials there are, in which order they run, and when each is due.
namespace game::tutorials {

struct TutorialConfig {
  flow::TutorialType TutorialType;
  /// The row of the "NarrativeEpisodes" table on which it is due.
  std::string NarrativeEpisodeCurrentID;
};

class ITutorialConfigsProvider {
 public:
  virtual ~ITutorialConfigsProvider() = default;
  virtual const TutorialConfig& GetConfigFor(flow::TutorialType tutorialType) const = 0;
};

class TutorialConfigsProvider final : public ITutorialConfigsProvider {
 public:
  TutorialConfigsProvider();
  const TutorialConfig& GetConfigFor(flow::TutorialType tutorialType) const override;

 private:
  std::map<flow::TutorialType, TutorialConfig> _allTutorials;
};

struct AllTutorialsInGame {
  using LobbyClass = std::variant<TutorialClass<>, TutorialClass<SeasonUnlockPayload>>;

  AllTutorialsInGame();

  const std::vector<std::pair<flow::TutorialType, LobbyClass>> AllLobbyTutorialTypes;
  const std::vector<std::pair<flow::TutorialType, TutorialClass<>>> AllGameplayTutorialTypes;
};

}  // namespace game::tutorials
