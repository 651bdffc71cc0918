/*
 * Loads the map's season layout from a JSON text resource on first use and keeps it, so that later
 * lookups by season ID read the stored copy.
 */
#include "game/lobby/season_areas.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/content/content_store.h"
#include "runtime/json.h"

namespace game::lobby {

Vector2Serializable ToVector2Serializable(engine::Vec2 vector) {
  constexpr float kStepsPerUnit = 1000;
  // With 1000 steps per unit, 1.23456 becomes 1234.56, then 1235, and comes out as 1.235.
  const auto rounded = [](float value) { return std::nearbyint(value * kStepsPerUnit) / kStepsPerUnit; };
  return {rounded(vector.x), rounded(vector.y)};
}

const SeasonAreaSchemes& LobbySeasonAreasSchemesProvider::AllSeasonsSchemes() {
  // A missing or unreadable resource throws before `_config` is set, so the next call tries the
  // load again.
  if (!_config) {
    const std::optional<std::string> text = _content.FindTextResource(LobbyFilesPath::SeasonAreasPath);
    if (!text) throw std::runtime_error(fmt::format("{} is missing", LobbyFilesPath::SeasonAreasPath));
    _config = runtime::FromJson<SeasonAreasConfig>(*text, LobbyFilesPath::SeasonAreasPath);
  }
  return _config->seasonAreaSchemes;
}

const ISeasonAreaScheme& LobbySeasonAreasSchemesProvider::GetSeasonAreaSchemeFor(
    const std::string& seasonId) {
  const SeasonAreaSchemes& schemes = AllSeasonsSchemes();
  const auto found = schemes.find(seasonId);
  if (found == schemes.end())
    throw std::out_of_range(
        fmt::format("{} has no season \"{}\"", LobbyFilesPath::SeasonAreasPath, seasonId));
  // The reference points into `_config`, which is not replaced once it is loaded.
  return found->second;
}

}  // namespace game::lobby
