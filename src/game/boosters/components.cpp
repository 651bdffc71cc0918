/*
 * Adds the boosters' components to the engine's registry in one call, so its caller needs none of
 * their headers.
 */
#include "game/boosters/components.h"

#include "engine/scene/component_registry.h"
#include "game/boosters/booster_view.h"
#include "game/boosters/compass.h"
#include "game/boosters/magnet.h"

namespace game::boosters {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<BoosterView, MagnetHud, CompassOnFieldView>();
}

}  // namespace game::boosters
