#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/assets_holder.h"
#include "assets/settings.h"

namespace assets {

/// Which locations each holder holds, by their `InternalId`.
class AssetsHolderDatabase {
 public:
  AssetsHolderDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  /// Whether the location is new to the holder.
  bool TryAddToAssetsHolder(const IAssetsHolder& holder, const std::string& id);
  /// Also lowers the `Local` status of the holder's content models of which it holds nothing any more.
  void RemoveResourceLocation(const IAssetsHolder& holder, const std::string& id);

  std::vector<std::string> ResourceLocations(const IAssetsHolder& holder) const;
  bool Holds(const IAssetsHolder& holder, const std::string& id) const;
  /// Whether any holder holds it.
  bool ContainsResourceLocation(const std::string& id) const;

 private:
  void UpdateContentModels(const IAssetsHolder& holder) const;

  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  /// No set is empty.
  std::map<const IAssetsHolder*, std::set<std::string>> _assetsHolders;
};

}  // namespace assets
