/*
 * Keeps the story in table order as a copied list, which serves the questions about sequence,
 * while a lookup by ID goes to the table itself. A row from the lookup and the same row from the
 * list are therefore two objects: compare their IDs, not their addresses.
 */
#include "game/progress/config/narrative_episode_config.h"

#include <algorithm>
#include <stdexcept>

namespace game::progress {

NarrativeEpisodesConfigsProvider::NarrativeEpisodesConfigsProvider(
    const core::ISheetDataProvider<NarrativeEpisodeConfig>& table)
    : _table(table) {
  for (const NarrativeEpisodeConfig* row : table.Data()) _chain.push_back(*row);
}

const NarrativeEpisodeConfig& NarrativeEpisodesConfigsProvider::FirstNarrativeEpisodeInGame() const {
  if (_chain.empty()) throw std::runtime_error("The table NarrativeEpisodes has no rows");
  return _chain.front();
}

const NarrativeEpisodeConfig* NarrativeEpisodesConfigsProvider::HasNextAfter(
    std::string_view currentId) const {
  auto row = std::ranges::find(_chain, currentId, &NarrativeEpisodeConfig::ID);
  // The increment runs only for a found row. With rows A, B, C, B gives C, while C steps onto the
  // end and gives null.
  return row == _chain.end() || ++row == _chain.end() ? nullptr : &*row;
}

const NarrativeEpisodeConfig& NarrativeEpisodesConfigsProvider::GetConfig(const std::string& id) const {
  return _table.GetValue(id);
}

int NarrativeEpisodesConfigsProvider::NumberOrderOf(std::string_view id) const {
  const auto row = std::ranges::find(_chain, id, &NarrativeEpisodeConfig::ID);
  return row == _chain.end() ? -1 : static_cast<int>(row - _chain.begin());
}

}  // namespace game::progress
