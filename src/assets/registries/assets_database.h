#pragma once

#include <string>

#include "engine/delivery/asset_class.h"
#include "runtime/container.h"

namespace assets {

/// The loaded assets: a store by name for each class that they were loaded as.
class IAssetsDatabase {
 public:
  virtual ~IAssetsDatabase() = default;

  /// Looks among the assets loaded as plain objects only while nothing is loaded as `type`. A miss is logged.
  virtual engine::AssetPtr GetAsset(const std::string& name, engine::AssetClass type) const = 0;
  /// Looks in every store, oldest first. A miss is logged.
  virtual engine::AssetPtr GetAsset(const std::string& name) const = 0;
  virtual bool HasAsset(const std::string& name, engine::AssetClass type) const = 0;

  /// A name that is taken keeps its first asset.
  virtual bool TryAddAsset(const engine::AssetPtr& asset, engine::AssetClass type,
                           const std::string& namePrefix) = 0;
  virtual bool TryRemoveAsset(const std::string& name, engine::AssetClass type) = 0;
  virtual bool TryRemoveAsset(const engine::AssetPtr& asset, engine::AssetClass type) = 0;
};

struct AssetsDatabaseInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
