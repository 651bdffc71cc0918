#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/settings.h"
#include "engine/delivery/asset_class.h"

namespace assets {

/// The loaded assets: a store by name for each class that they were loaded as.
class AssetsDatabase {
 public:
  AssetsDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  /// Looks among the assets loaded as plain objects only while nothing is loaded as `type`. A miss is logged.
  engine::AssetPtr GetAsset(const std::string& name, engine::AssetClass type) const;
  /// Looks in every store, oldest first. A miss is logged.
  engine::AssetPtr GetAsset(const std::string& name) const;
  bool HasAsset(const std::string& name, engine::AssetClass type) const;

  /// A name that is taken keeps its first asset.
  bool TryAddAsset(const engine::AssetPtr& asset, engine::AssetClass type,
                   const std::string& namePrefix = {});
  bool TryRemoveAsset(const std::string& name, engine::AssetClass type);
  bool TryRemoveAsset(const engine::AssetPtr& asset, engine::AssetClass type);

 private:
  /// It exists only while it holds something.
  struct AssetsContainer {
    engine::AssetPtr Find(const std::string& name) const;

    engine::AssetClass Type;
    std::map<std::string, engine::AssetPtr> Assets;
  };

  const AssetsContainer* FindStore(engine::AssetClass type) const;
  bool IsPresent(const engine::AssetPtr& asset) const;

  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  std::vector<AssetsContainer> _stores;
};

}  // namespace assets
