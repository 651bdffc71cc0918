#pragma once

#include <memory>

#include "game/tutorials/tutorial.h"

namespace game::lobby {
class SeasonLockerPresenter;
}

namespace game::tutorials {

struct SeasonUnlockPayload {
  /// Of the season to be bought.
  lobby::SeasonLockerPresenter& SeasonLockerPresenter;
};

/// From the story's pin through the start window into the first episode.
std::unique_ptr<ITutorial<>> CreateTutorialWhatIsQuest(runtime::Container& scene);
/// From a season's lock to its purchase. Stays due while the player cannot pay.
std::unique_ptr<ITutorial<SeasonUnlockPayload>> CreateTutorialSeasonUnlock(runtime::Container& scene);
/// From the collections button to the first collection's reward. Stays due while that collection is
/// incomplete, and when the player closes the window instead.
std::unique_ptr<ITutorial<>> CreateTutorialCollections(runtime::Container& scene);

}  // namespace game::tutorials
