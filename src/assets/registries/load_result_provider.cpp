#include "assets/registries/load_result_provider.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

namespace assets {

const LoadResultHandler* LoadResultProvider::TryGetLoadResultHandle(const std::string& id) const {
  const auto found = _results.find(id);
  return found == _results.end() ? nullptr : &found->second;
}

void LoadResultProvider::AddLoadResultHandle(LoadResultHandler result) {
  const std::string id = result.Location.InternalId;
  if (!_results.emplace(id, std::move(result)).second)
    _logger.LogWarning(fmt::format("LoadResultHandle with id {} already exist.", id));
}

bool LoadResultProvider::TryIncreaseCount(const std::string& id) {
  const auto found = _results.find(id);
  if (found == _results.end()) return false;
  ++found->second.ReferenceCount;
  return true;
}

void LoadResultProvider::DecreaseCount(const std::string& id) {
  const auto found = _results.find(id);
  if (found != _results.end() && found->second.ReferenceCount > 0) --found->second.ReferenceCount;
}

bool LoadResultProvider::ReferenceCountIsZero(const std::string& id) const {
  const LoadResultHandler* result = TryGetLoadResultHandle(id);
  return result && result->ReferenceCount == 0;
}

bool LoadResultProvider::Release(const std::string& id, const OnUnload& onUnload) {
  if (!ReferenceCountIsZero(id)) return false;
  // Taken out first: were `onUnload` to fail, the location would pass for loaded without its assets.
  const auto unloaded = _results.extract(id);
  for (const std::string& name : unloaded.mapped().AssetNames()) onUnload(name, unloaded.mapped().Type());
  if (_settings.IsLogAssetLifeCycle)
    _logger.Log(fmt::format("[Release] {}.", std::filesystem::path(id).stem().string()));
  return true;
}

}  // namespace assets
