/*
 * Hands the lobby's component classes to the engine's registry in one call, grouped as pins,
 * markers, windows and map parts. The abstract bases EpisodePinView, StandardEpisodePinViewBase
 * and NotificationMarkView do not appear; their concrete descendants do.
 */
#include "game/lobby/components.h"

#include "engine/scene/component_registry.h"
#include "game/lobby/map_constructor.h"
#include "game/lobby/notification_mark.h"
#include "game/lobby/pin_views.h"
#include "game/lobby/season_locker_view.h"
#include "game/lobby/season_view.h"
#include "game/lobby/window_episode_start.h"
#include "game/lobby/window_reach_star_info.h"
#include "game/lobby/window_season_unlock.h"

namespace game::lobby {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<NarrativeEpisodePinView, StandardEpisodePinView, StandardEpisodePinViewUnique>();
  registry.Add<SeasonLockImageView, ActiveNarrativeEpisodeSeasonMarker, UINavigationButtonAlertView>();
  registry.Add<WindowEpisodeStart, WindowReachStarInfo, WindowSeasonUnlock>();
  registry.Add<LobbyMapConstructor, SeasonAreaSchemeView, SeasonView>();
}

}  // namespace game::lobby
