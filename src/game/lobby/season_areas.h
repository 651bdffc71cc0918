#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/math.h"

namespace engine {
class ContentStore;
}

namespace game::lobby {

struct LobbyFilesPath {
  static constexpr const char* RootResourcesFolderPath = "Assets/Balance/Resources/";
  static constexpr const char* SeasonAreasPath = "LobbyMapConfig/season_areas";
};

struct Vector2Serializable {
  void Describe(auto& member) {
    member("x", x);
    member("y", y);
  }

  float x = 0;
  float y = 0;
};

/// Rounds to three decimals, halves to the even neighbour.
Vector2Serializable ToVector2Serializable(engine::Vec2 vector);
inline engine::Vec2 ToVector2(Vector2Serializable vector) { return {vector.x, vector.y}; }

/// Where a season's pins stand on the map, in world units.
struct ISeasonAreaScheme {
  virtual ~ISeasonAreaScheme() = default;
  /// The place of the main pin and of the lock image.
  virtual engine::Vec2 PositionLocationDefaultVector2() const = 0;
  virtual engine::Vec2 PositionLocationUniqueVector2() const = 0;

  std::string SeasonID;
};

/// An area as the map's file holds it.
struct SeasonAreaScheme final : ISeasonAreaScheme {
  SeasonAreaScheme() = default;
  SeasonAreaScheme(std::string seasonId, Vector2Serializable defaultPosition,
                   Vector2Serializable uniquePosition)
      : PositionLocationDefault(defaultPosition), PositionLocationUnique(uniquePosition) {
    SeasonID = std::move(seasonId);
  }

  engine::Vec2 PositionLocationDefaultVector2() const override { return ToVector2(PositionLocationDefault); }
  engine::Vec2 PositionLocationUniqueVector2() const override { return ToVector2(PositionLocationUnique); }

  void Describe(auto& member) {
    member("SeasonID", SeasonID);
    member("PositionLocationDefault", PositionLocationDefault);
    member("PositionLocationUnique", PositionLocationUnique);
  }

  Vector2Serializable PositionLocationDefault;
  Vector2Serializable PositionLocationUnique;
};

/// By season ID, in the order of the seasons on the map.
using SeasonAreaSchemes = tsl::ordered_map<std::string, SeasonAreaScheme>;

struct SeasonAreasConfig {
  /// The first entry of an ID stays.
  void Add(const std::string& seasonId, SeasonAreaScheme scheme) {
    seasonAreaSchemes.try_emplace(seasonId, std::move(scheme));
  }

  void Describe(auto& member) { member("seasonAreaSchemes", seasonAreaSchemes); }

  SeasonAreaSchemes seasonAreaSchemes;
};

class ILobbySeasonAreasSchemesProvider {
 public:
  virtual ~ILobbySeasonAreasSchemesProvider() = default;
  virtual const SeasonAreaSchemes& AllSeasonsSchemes() = 0;
  /// Throws for a season that is not on the map.
  virtual const ISeasonAreaScheme& GetSeasonAreaSchemeFor(const std::string& seasonId) = 0;
};

/// Reads the map's layout on first use.
class LobbySeasonAreasSchemesProvider final : public ILobbySeasonAreasSchemesProvider {
 public:
  explicit LobbySeasonAreasSchemesProvider(engine::ContentStore& content) : _content(content) {}

  const SeasonAreaSchemes& AllSeasonsSchemes() override;
  const ISeasonAreaScheme& GetSeasonAreaSchemeFor(const std::string& seasonId) override;

 private:
  engine::ContentStore& _content;
  std::optional<SeasonAreasConfig> _config;
};

}  // namespace game::lobby
