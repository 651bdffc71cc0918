#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

// For authors who lay a map out as a template; the game never runs this.
namespace game::lobby {

/// Marks a season's area: the pins below it show where that season's pins are to stand.
class SeasonAreaSchemeView final : public engine::Component {
 public:
  std::string SeasonID;

 private:
  void Describe(engine::Settings& setting) override;
};

class LobbyMapConstructor final : public engine::Component {
 public:
  /// Writes the layout of the areas below it into the resources of `projectFolder`. Throws when an area
  /// lacks one of its two pins.
  void WriteSeasonAreas(const std::filesystem::path& projectFolder) const;
};

}  // namespace game::lobby
