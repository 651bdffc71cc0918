/*
 * Registers the concrete reward and star views with the engine's component registry; abstract
 * bases and interfaces are left out, having no instances.
 */
#include "game/rewards/components.h"

#include "engine/scene/component_registry.h"
#include "game/rewards/reward_views.h"
#include "game/rewards/stars_view.h"

namespace game::rewards {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<AmountableRewardsView, CurrencyRewardView, BoosterRewardView, CollectionItemRewardView,
               NoAdsRewardView, StarView, StarsView>();
}

}  // namespace game::rewards
