#include "assets/registries/assets_database.h"

#include <fmt/format.h>

#include <algorithm>

namespace assets {

using namespace engine;

AssetPtr AssetsDatabase::GetAsset(const std::string& name, AssetClass type) const {
  const AssetsContainer* store = FindStore(type);
  if (!store) store = FindStore(AssetClass::Of<Asset>());
  if (AssetPtr asset = store ? store->Find(name) : nullptr; asset && type.Includes(*asset)) return asset;

  _logger.LogError(
      fmt::format("AssetsHandlerContainer for type {} with name {} not found. Need to preload assets first.",
                  (store ? store->Type : type).Type().FullName(), name));
  return nullptr;
}

AssetPtr AssetsDatabase::GetAsset(const std::string& name) const {
  for (const AssetsContainer& store : _stores)
    if (AssetPtr asset = store.Find(name)) return asset;
  _logger.LogError(
      fmt::format("AssetsHandlerContainer with name {} not found. Need to preload assets first.", name));
  return nullptr;
}

bool AssetsDatabase::HasAsset(const std::string& name, AssetClass type) const {
  const AssetsContainer* store = FindStore(type);
  return store && store->Assets.contains(name);
}

bool AssetsDatabase::TryAddAsset(const AssetPtr& asset, AssetClass type, const std::string& namePrefix) {
  if (!IsPresent(asset)) return false;
  const std::string name = namePrefix + asset->name;
  auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
  if (store == _stores.end()) store = _stores.insert(store, {type, {}});
  if (!store->Assets.emplace(name, asset).second) {
    _logger.LogWarning(
        fmt::format("{} asset with name {} already exist in database.", type.Type().Name(), name));
    return false;
  }
  if (_settings.IsLogAssetLifeCycle) _logger.Log(fmt::format("[Add Asset] {}.", name));
  return true;
}

bool AssetsDatabase::TryRemoveAsset(const std::string& name, AssetClass type) {
  const auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
  if (store == _stores.end() || store->Assets.erase(name) == 0) return false;
  if (store->Assets.empty()) _stores.erase(store);
  if (_settings.IsLogAssetLifeCycle) _logger.Log(fmt::format("[Remove Asset] {}.", name));
  return true;
}

bool AssetsDatabase::TryRemoveAsset(const AssetPtr& asset, AssetClass type) {
  return IsPresent(asset) && TryRemoveAsset(asset->name, type);
}

AssetPtr AssetsDatabase::AssetsContainer::Find(const std::string& name) const {
  const auto found = Assets.find(name);
  return found == Assets.end() ? nullptr : found->second;
}

const AssetsDatabase::AssetsContainer* AssetsDatabase::FindStore(AssetClass type) const {
  const auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
  return store == _stores.end() ? nullptr : &*store;
}

bool AssetsDatabase::IsPresent(const AssetPtr& asset) const {
  if (!asset) _logger.LogError("Asset is null.");
  return asset != nullptr;
}

}  // namespace assets
