/*
 * Completes the window's text with the default location key of the season in the payload.
 */
#include "game/lobby/window_reach_star_info.h"

#include <fmt/format.h>

#include "engine/scene/settings.h"
#include "engine/ui/text.h"
#include "game/progress/config/season_config.h"

namespace game::lobby {

void WindowReachStarInfo::Describe(engine::Settings& setting) {
  PayloadWindow::Describe(setting);
  setting("_textInfo", _textInfo);
}

void WindowReachStarInfo::OnOpening(const std::string& seasonId) {
  const progress::SeasonConfig& season = Resolve<progress::ISeasonConfigsProvider>().GetConfig(seasonId);
  // The text set in the scene is itself the format string, hence the run-time check: "Visit {0}"
  // with the key "Farm" gives "Visit Farm".
  _textInfo->SetText(fmt::format(fmt::runtime(_textInfo->GetText()), season.DefaultLocationKey));
}

}  // namespace game::lobby
