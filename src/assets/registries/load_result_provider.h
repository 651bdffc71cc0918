#pragma once

#include <functional>
#include <string>

#include "assets/registries/load_result.h"
#include "runtime/container.h"

namespace assets {

/// Owns the result of every loaded location, by its `InternalId`, and counts its holders.
class ILoadResultProvider {
 public:
  using OnUnload = std::function<void(const std::string& assetName, engine::AssetClass type)>;

  virtual ~ILoadResultProvider() = default;

  bool Contains(const std::string& id) const { return TryGetLoadResultHandle(id) != nullptr; }
  virtual const LoadResultHandler* TryGetLoadResultHandle(const std::string& id) const = 0;
  /// A location that was loaded twice keeps its first result; the second gives its handle back.
  virtual void AddLoadResultHandle(LoadResultHandler result) = 0;

  virtual bool TryIncreaseCount(const std::string& id) = 0;
  /// Never below 0.
  virtual void DecreaseCount(const std::string& id) = 0;
  /// False for a location that is not loaded.
  virtual bool ReferenceCountIsZero(const std::string& id) const = 0;

  /// Unloads the location if it has no holder, telling `onUnload` each of its assets first.
  virtual bool Release(const std::string& id, const OnUnload& onUnload) = 0;
};

struct LoadResultProviderInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
