#include "game/episode/components.h"

#include "game/episode/goals/goal_cell.h"
#include "game/episode/hud/back_to_lobby.h"
#include "game/episode/hud/hud_layout.h"
#include "game/episode/items/decor_view.h"
#include "game/episode/items/episode_view.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/items/wrong_marker.h"

namespace game::episode {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<EpisodeView, SearchedItemView, ProducerView, DecorViewInteractableWithSound, TapsHandler>();
  registry.Add<CircleHintView, WrongMarker, ItemNameBubbleView, BubbleArrow>();
  registry.Add<GoalViewsContainer, GoalViewItem, GoalsRow, HudCameraFit, ButtonGameBackToLobby>();
}

}  // namespace game::episode
