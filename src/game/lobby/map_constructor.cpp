/*
 * Turns a map laid out as a node tree into a JSON file that gives, for each season, the places of
 * its standard and unique pins. The whole config is built before the disk is touched, so an area
 * without a pin throws and leaves an existing file as it was.
 */
#include "game/lobby/map_constructor.h"

#include <stdexcept>

#include "engine/files.h"
#include "engine/scene/settings.h"
#include "game/lobby/pin_views.h"
#include "game/lobby/season_areas.h"
#include "runtime/log.h"

namespace game::lobby {
namespace {

// Only the first pin found below the area counts; further pins of the same class are ignored.
template <class Pin>
Vector2Serializable PlaceOfFirst(const engine::Node& area) {
  const Pin* pin = area.GetComponentInChildren<Pin>();
  if (!pin)
    throw std::runtime_error(fmt::format("{} has no {}", area.Path(), runtime::TypeId::Of<Pin>().Name()));
  return ToVector2Serializable(pin->GetNode().Position());
}

}  // namespace

void SeasonAreaSchemeView::Describe(engine::Settings& setting) { setting("SeasonID", SeasonID); }

void LobbyMapConstructor::WriteSeasonAreas(const std::filesystem::path& projectFolder) const {
  SeasonAreasConfig config;
  for (const SeasonAreaSchemeView* area : GetNode().GetComponentsInChildren<SeasonAreaSchemeView>()) {
    runtime::LogDebug("{}", area->SeasonID);
    config.Add(area->SeasonID, {area->SeasonID, PlaceOfFirst<StandardEpisodePinView>(area->GetNode()),
                                PlaceOfFirst<StandardEpisodePinViewUnique>(area->GetNode())});
  }
  const std::string json = runtime::ToJson(config);
  runtime::LogDebug("{}", json);

  std::filesystem::path file =
      projectFolder / LobbyFilesPath::RootResourcesFolderPath / LobbyFilesPath::SeasonAreasPath;
  // The folders must exist before the file is written.
  std::filesystem::create_directories(file.parent_path());
  // `concat` appends to the file name in place and, unlike `replace_extension`, keeps whatever
  // dots the name already has.
  engine::ReplaceFile(file.concat(".json"), json);
}

}  // namespace game::lobby
