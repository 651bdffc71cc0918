#pragma once

#include <span>
#include <string>

#include "engine/delivery/asset_class.h"
#include "runtime/container.h"

namespace assets {

/// How often each asset was taken with `GetAsset`, by the name and the class it was asked for under.
/// Only the `TryRelease` operations consult it; what keeps an asset loaded is its holders.
class IAssetReferenceDatabase {
 public:
  virtual ~IAssetReferenceDatabase() = default;

  virtual void IncreaseRefCount(const std::string& name, engine::AssetClass type) = 0;
  /// Never below 0.
  virtual void DecreaseRefCount(const std::string& name, engine::AssetClass type) = 0;
  virtual void RemoveRefCount(const std::string& name, engine::AssetClass type) = 0;
  virtual int GetRefCount(const std::string& name, engine::AssetClass type) const = 0;

  bool NoRefsLeft(const std::string& name, engine::AssetClass type) const {
    return GetRefCount(name, type) == 0;
  }
  void RemoveAllRefsCount(std::span<const std::string> names, engine::AssetClass type) {
    for (const std::string& name : names) RemoveRefCount(name, type);
  }
};

struct AssetReferenceDatabaseInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
