/*
 * Loads the scene counts of every season from one JSON resource at construction and answers later
 * calls from memory. Both count queries first find the season's entry, then choose between the
 * unique pool's single number and the standard pool's number, which one overload takes by star
 * level.
 */
#include "game/progress/config/standard_episodes_count.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content_store.h"
#include "runtime/json.h"

namespace game::progress {

StandardEpisodesCountProvider::StandardEpisodesCountProvider(const engine::ContentStore& content) {
  const std::string path(EpisodesResourcesPath::StandardEpisodesPath);
  const auto text = content.FindTextResource(path);
  // Without the resource no count could be answered, so construction fails at once.
  if (!text) throw std::runtime_error("The resource " + path + " is missing");
  _counts = runtime::FromJson<AllSeasonsStandardEpisodesCounts>(*text, path);
}

int StandardEpisodesCountProvider::GetStandardEpisodesCount(const std::string& seasonId, int starLevel,
                                                            bool fromUnique) const {
  const SeasonStandardEpisodesCountsConfig& counts = CountsOf(seasonId);
  if (fromUnique) return counts.EpisodesUniqueCount;
  // Levels are expected to run from 0 without gaps, which makes the size less one the highest.
  // With levels 0 to 3, star 5 reads level 3. An empty map gives -1, for which the lookup throws.
  const int highestLevel = static_cast<int>(counts.EpisodesCountsByStars.size()) - 1;
  return counts.EpisodesCountsByStars.at(std::min(starLevel, highestLevel));
}

int StandardEpisodesCountProvider::GetStandardEpisodesCount(const std::string& seasonId,
                                                            bool fromUnique) const {
  const SeasonStandardEpisodesCountsConfig& counts = CountsOf(seasonId);
  return fromUnique ? counts.EpisodesUniqueCount : counts.EpisodesCount;
}

const SeasonStandardEpisodesCountsConfig& StandardEpisodesCountProvider::CountsOf(
    const std::string& seasonId) const {
  // The search goes by the map's key; the ID inside the entry is not compared.
  const auto found = _counts.Configs.find(seasonId);
  if (found == _counts.Configs.end())
    throw std::out_of_range(std::string(EpisodesResourcesPath::StandardEpisodesPath) + " has no season " +
                            seasonId);
  return found->second;
}

}  // namespace game::progress
