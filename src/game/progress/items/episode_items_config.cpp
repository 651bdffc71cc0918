/*
 * Derives an episode's item configuration from its scene tree. The tree is walked once, each
 * top-level holder is turned into a configuration, and the result is kept; the lookups and the
 * list of IDs are then computed from that snapshot on each call.
 */
#include "game/progress/items/episode_items_config.h"

#include <algorithm>

namespace game::progress {
namespace {

void CollectHolders(const engine::Node& node, std::vector<IItemHolderView*>& into) {
  if (auto* holder = node.GetComponent<IItemHolderView>()) {
    into.push_back(holder);
    // Stopping here keeps holders nested inside this one out of the list.
    return;
  }
  // An inactive child hides its whole branch. The activity of the starting node itself is not
  // tested.
  for (const engine::Node* child : node.Children())
    if (child->IsActive()) CollectHolders(*child, into);
}

template <class Config>
Lookup<Config> GroupByItem(const std::vector<IItemHolderConfig>& holders) {
  // Holders of the other kind are skipped. Within a group the order of the tree is kept.
  Lookup<Config> groups;
  for (const IItemHolderConfig& holder : holders)
    if (const auto* config = std::get_if<Config>(&holder)) groups[config->SearchedItemId].push_back(*config);
  return groups;
}

}  // namespace

std::vector<IItemHolderView*> TopLevelItemHolders(const engine::Node& episode) {
  std::vector<IItemHolderView*> holders;
  CollectHolders(episode, holders);
  return holders;
}

std::vector<IItemHolderConfig> EpisodeItemsConfig::AllItemHolderConfigs() const {
  // The optional tells a scene not yet read from one without holders, so an empty result is kept
  // as well.
  if (!_holders) {
    std::vector<IItemHolderConfig> holders;
    for (const IItemHolderView* view : TopLevelItemHolders(*_episode))
      holders.push_back(view->CreateConfigFromView());
    _holders = std::move(holders);
  }
  return *_holders;
}

std::vector<std::string> EpisodeItemsConfig::AllSearchedItemIDs() const {
  std::vector<std::string> ids;
  for (const auto& [id, producers] : ProducersLookup()) ids.push_back(id);
  // An item can be both produced and placed singly. With producers of A and single items A and B,
  // the result is A, B.
  for (const auto& [id, items] : SingleItemsLookup())
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  return ids;
}

Lookup<SearchedItemConfig> EpisodeItemsConfig::SingleItemsLookup() const {
  return GroupByItem<SearchedItemConfig>(AllItemHolderConfigs());
}

Lookup<ProducerConfig> EpisodeItemsConfig::ProducersLookup() const {
  return GroupByItem<ProducerConfig>(AllItemHolderConfigs());
}

}  // namespace game::progress
