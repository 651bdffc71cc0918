#pragma once

#include <string>
#include <vector>

#include "assets/assets_holder.h"
#include "runtime/container.h"

namespace assets {

/// Which locations each holder holds, by their `InternalId`.
class IAssetsHolderDatabase {
 public:
  virtual ~IAssetsHolderDatabase() = default;

  /// Whether the location is new to the holder.
  virtual bool TryAddToAssetsHolder(const IAssetsHolder& holder, const std::string& id) = 0;
  /// Also lowers the `Local` status of the holder's content models of which it holds nothing any more.
  virtual void RemoveResourceLocation(const IAssetsHolder& holder, const std::string& id) = 0;

  /// A copy, safe to walk while they are released; empty for an unknown holder.
  virtual std::vector<std::string> TryGetResourceLocations(const IAssetsHolder& holder) const = 0;
  virtual bool Holds(const IAssetsHolder& holder, const std::string& id) const = 0;
  /// Whether any holder holds it.
  virtual bool ContainsResourceLocation(const std::string& id) const = 0;
};

struct AssetsHolderDatabaseInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
