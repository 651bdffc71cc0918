#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/progress/items/item_configs.h"
#include "game/progress/items/lookup.h"
#include "runtime/ref.h"

namespace game::progress {

/// The item holders on the active nodes of an episode, live or dormant, in the order of the tree.
/// One that lies inside another belongs to that one and is left out.
std::vector<IItemHolderView*> TopLevelItemHolders(const engine::Node& episode);

/// No table lists an episode's items: they are whatever its scene holds.
class IEpisodeItemsConfig {
 public:
  virtual ~IEpisodeItemsConfig() = default;
  virtual std::vector<IItemHolderConfig> AllItemHolderConfigs() const = 0;
  /// Each once, those of producers first.
  virtual std::vector<std::string> AllSearchedItemIDs() const = 0;
  /// Both by the searched item's ID.
  virtual Lookup<SearchedItemConfig> SingleItemsLookup() const = 0;
  virtual Lookup<ProducerConfig> ProducersLookup() const = 0;
};

/// Reads the scene on first use, so items that are found or released later do not change it.
class EpisodeItemsConfig final : public IEpisodeItemsConfig {
 public:
  explicit EpisodeItemsConfig(const engine::Node& episode) : _episode(episode) {}

  std::vector<IItemHolderConfig> AllItemHolderConfigs() const override;
  std::vector<std::string> AllSearchedItemIDs() const override;
  Lookup<SearchedItemConfig> SingleItemsLookup() const override;
  Lookup<ProducerConfig> ProducersLookup() const override;

 private:
  runtime::Ref<const engine::Node> _episode;
  mutable std::optional<std::vector<IItemHolderConfig>> _holders;
};

}  // namespace game::progress
