#pragma once

#include <functional>
#include <map>
#include <string>

#include "assets/registries/load_result.h"
#include "assets/settings.h"

namespace assets {

/// Owns the result of every loaded location, by its `InternalId`, and counts its holders.
class LoadResultProvider {
 public:
  using OnUnload = std::function<void(const std::string& assetName, engine::AssetClass type)>;

  LoadResultProvider(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  bool Contains(const std::string& id) const { return _results.contains(id); }
  const LoadResultHandler* TryGetLoadResultHandle(const std::string& id) const;
  /// A location that was loaded twice keeps its first result; the second gives its handle back.
  void AddLoadResultHandle(LoadResultHandler result);

  bool TryIncreaseCount(const std::string& id);
  /// Never below 0.
  void DecreaseCount(const std::string& id);
  /// False for a location that is not loaded.
  bool ReferenceCountIsZero(const std::string& id) const;
  /// Unloads the location if it has no holder, telling `onUnload` each of its assets first.
  bool Release(const std::string& id, const OnUnload& onUnload);

 private:
  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  std::map<std::string, LoadResultHandler> _results;
};

}  // namespace assets
