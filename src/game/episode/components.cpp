/*
 * Adds the component types of the episode to the engine's registry in one call. It keeps no state
 * of its own. The lines group the types by subject: items, hints and bubbles, goals and HUD,
 * points, then the timer and the ending.
 */
#include "game/episode/components.h"

#include "game/episode/finish/confetti.h"
#include "game/episode/finish/end_windows.h"
#include "game/episode/goals/goal_cell.h"
#include "game/episode/hud/back_to_lobby.h"
#include "game/episode/hud/hud_layout.h"
#include "game/episode/items/decor_view.h"
#include "game/episode/items/episode_view.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/items/wrong_marker.h"
#include "game/episode/points/item_points_view.h"
#include "game/episode/points/multiplier_view.h"
#include "game/episode/timer/timer_display.h"

namespace game::episode {

// Types are named as template arguments, so one that is renamed or removed fails at compile time.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<EpisodeView, SearchedItemView, ProducerView, DecorViewInteractableWithSound, TapsHandler>();
  registry.Add<CircleHintView, WrongMarker, ItemNameBubbleView, BubbleArrow>();
  registry.Add<GoalViewsContainer, GoalViewItem, GoalsRow, HudCameraFit, ButtonGameBackToLobby>();
  registry.Add<ItemPointsView, EpisodePointsMultiplierView, ProgressBarView, MultiplierColorsHolder>();
  registry.Add<EpisodeTimerLauncherView, Confetti, WindowLevelComplete, WindowTimeOut>();
}

}  // namespace game::episode
