/*
 * Describes the JSON resource of scene counts and the provider that reads it. The root object maps
 * season IDs to entries, and each entry holds the sizes of the standard and the unique pool.
 * Callers depend on the interface, while the implementation keeps the parsed resource for its
 * whole life.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class ContentStore;
}

namespace game::progress {

struct EpisodesResourcesPath {
  static constexpr std::string_view RootResourcesFolderPath = "Assets/Balance/Resources/";
  // The name passed to the content store, also quoted in the error messages.
  static constexpr std::string_view StandardEpisodesPath = "StaticDataManual/standard_episodes_count";
};

/// How many scenes each of a season's two pools has.
struct SeasonStandardEpisodesCountsConfig {
  void Describe(auto& member) {
    member("ID", ID);
    member("EpisodesCountsByStars", EpisodesCountsByStars);
    member("EpisodesCount", EpisodesCount);
    member("EpisodesUniqueCount", EpisodesUniqueCount);
  }

  std::string ID;
  // Star level to scene count. Keys must start at 0 and have no gaps, because the lookup takes the
  // highest level from the map's size.
  std::map<int, int> EpisodesCountsByStars;
  // The standard pool's count when the caller gives no star level.
  int EpisodesCount = 0;
  // One count for all star levels.
  int EpisodesUniqueCount = 0;
};

struct AllSeasonsStandardEpisodesCounts {
  void Describe(auto& member) { member("Configs", Configs); }

  std::map<std::string, SeasonStandardEpisodesCountsConfig> Configs;
};

/// Both throw for a season that the resource lacks.
class IStandardEpisodesCountProvider {
 public:
  virtual ~IStandardEpisodesCountProvider() = default;
  // A level above the highest listed one counts as the highest; the unique pool ignores the level.
  virtual int GetStandardEpisodesCount(const std::string& seasonId, int starLevel, bool fromUnique) const = 0;
  virtual int GetStandardEpisodesCount(const std::string& seasonId, bool fromUnique) const = 0;
};

class StandardEpisodesCountProvider final : public IStandardEpisodesCountProvider {
 public:
  explicit StandardEpisodesCountProvider(const engine::ContentStore& content);

  int GetStandardEpisodesCount(const std::string& seasonId, int starLevel, bool fromUnique) const override;
  int GetStandardEpisodesCount(const std::string& seasonId, bool fromUnique) const override;

 private:
  // The reference points into `_counts` and lives as long as the provider.
  const SeasonStandardEpisodesCountsConfig& CountsOf(const std::string& seasonId) const;

  AllSeasonsStandardEpisodesCounts _counts;
};

}  // namespace game::progress
