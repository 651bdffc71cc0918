/*
 * Makes a scene button launch the narrative episode of the season whose ID is set on the
 * component.
 */
#include "game/lobby/season_view.h"

#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "game/progress/episode_launcher.h"

namespace game::lobby {

void SeasonView::Describe(engine::Settings& setting) {
  setting("ID", _id);
  setting("LaunchButton", _launchButton);
}

void SeasonView::OnInit() {
  // The launcher is resolved on each click, not during `OnInit`.
  _launchButton->OnClick().Subscribe(Scope(),
                                     [this] { Resolve<progress::IEpisodeLauncher>().LaunchNarrative(_id); });
}

}  // namespace game::lobby
