#pragma once

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "runtime/enum_names.h"

namespace game::flow {

enum class EpisodeType { Narrative = 0, Standard = 1 };

constexpr auto EnumNames(EpisodeType) {
  using enum EpisodeType;
  return std::to_array<runtime::EnumName<EpisodeType>>({{Narrative, "Narrative"}, {Standard, "Standard"}});
}

/// The default value stands for no episode.
struct EpisodeSettingsNarrative {
  /// A row of the "NarrativeEpisodes" table.
  std::string ID;
  std::string SeasonID;
  int EpisodeNumber = 0;

  friend bool operator==(const EpisodeSettingsNarrative&, const EpisodeSettingsNarrative&) = default;
};

struct EpisodeSettingsStandard {
  std::string SeasonID;
  /// Counts the episodes played in the pool, from 1; it keeps rising after the pool's scenes run out.
  int EpisodeNumber = 0;
  /// The season's whole stars at launch.
  int Star = 0;
  bool IsUnique = false;

  friend bool operator==(const EpisodeSettingsStandard&, const EpisodeSettingsStandard&) = default;
};

/// Names one episode to play: a small value that holds settings of either kind. Copy it freely.
class IEpisodeSettings {
 public:
  IEpisodeSettings() = default;
  IEpisodeSettings(EpisodeSettingsNarrative settings) : _settings(std::move(settings)) {}
  IEpisodeSettings(EpisodeSettingsStandard settings) : _settings(std::move(settings)) {}

  const std::string& SeasonID() const;
  int EpisodeNumber() const;
  flow::EpisodeType EpisodeType() const;

  /// Null when it is of the other kind.
  const EpisodeSettingsNarrative* AsNarrative() const { return std::get_if<0>(&_settings); }
  const EpisodeSettingsStandard* AsStandard() const { return std::get_if<1>(&_settings); }

  friend bool operator==(const IEpisodeSettings&, const IEpisodeSettings&) = default;

 private:
  std::variant<EpisodeSettingsNarrative, EpisodeSettingsStandard> _settings;
};

/// The address of the season's background music.
std::string MusicAddress(const IEpisodeSettings& settings);

}  // namespace game::flow
