#pragma once

#include <memory>

#include "game/tutorials/tutorial.h"

namespace game::tutorials {

/// Of the hole around the first producer, in which its item should come to rest.
inline constexpr float kProducerHoleScale = 0.6f;

/// A tap on the nearest item, then a look at the goals.
std::unique_ptr<ITutorial<>> CreateTutorialFirstSearchedItem(runtime::Container& scene);
/// A tap on the first producer, then on the item it lets go.
std::unique_ptr<ITutorial<>> CreateTutorialFirstProducer(runtime::Container& scene);
/// Holds everything else until the player zooms.
std::unique_ptr<ITutorial<>> CreateTutorialZoom(runtime::Container& scene);

/// Each shows its booster's button and the player's stock, and grants nothing.
std::unique_ptr<ITutorial<>> CreateTutorialHint(runtime::Container& scene);
std::unique_ptr<ITutorial<>> CreateTutorialMagnet(runtime::Container& scene);
std::unique_ptr<ITutorial<>> CreateTutorialCompass(runtime::Container& scene);

}  // namespace game::tutorials
