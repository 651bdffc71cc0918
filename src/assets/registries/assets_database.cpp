/*
 * Keeps loaded assets in one store per class, keyed by name. Adding creates the store of a class
 * on demand, and removing its last asset drops the store again, which matters to lookups because
 * they treat a missing store differently from a missing name. A failed get logs an error and gives
 * null, while the existence check is silent.
 */
#include "assets/registries/assets_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

#include "assets/settings.h"

namespace assets {

using namespace engine;

namespace {

/// The store of one class. It exists only while it holds something.
struct AssetsContainer {
  AssetPtr TryGetValue(const std::string& name) const {
    const auto found = Assets.find(name);
    return found == Assets.end() ? nullptr : found->second;
  }
  bool RemoveAsset(const std::string& name) { return Assets.erase(name) > 0; }
  bool IsEmpty() const { return Assets.empty(); }

  AssetClass Type;
  std::map<std::string, AssetPtr> Assets;
};

class AssetsDatabase final : public IAssetsDatabase {
 public:
  AssetsDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  AssetPtr GetAsset(const std::string& name, AssetClass type) const override {
    const AssetsContainer* store = FindStore(type);
    // The store of plain Asset stands in only for a class that has no store at all. Once a class
    // has one, its names are looked up there alone.
    if (!store) store = FindStore(AssetClass::Of<Asset>());
    if (AssetPtr asset = store ? store->TryGetValue(name) : nullptr; asset && type.Includes(*asset))
      return asset;
    _logger.LogError(fmt::format(
        "AssetsHandlerContainer for type {} with name {} not found. Need to preload assets first.",
        (store ? store->Type : type).Type().FullName(), name));
    return nullptr;
  }

  // If several classes share the name, the store that was created first wins.
  AssetPtr GetAsset(const std::string& name) const override {
    for (const AssetsContainer& store : _stores)
      if (AssetPtr asset = store.TryGetValue(name)) return asset;
    _logger.LogError(
        fmt::format("AssetsHandlerContainer with name {} not found. Need to preload assets first.", name));
    return nullptr;
  }

  bool HasAsset(const std::string& name, AssetClass type) const override {
    const AssetsContainer* store = FindStore(type);
    return store && store->Assets.contains(name);
  }

  bool TryAddAsset(const AssetPtr& asset, AssetClass type, const std::string& namePrefix) override {
    if (!IsPresent(asset)) return false;
    // Nothing is put between the two: the prefix "icons" and the name "star" give "iconsstar".
    const std::string name = namePrefix + asset->name;
    auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
    // The result of the insertion is needed because growing the vector invalidates older
    // iterators.
    if (store == _stores.end()) store = _stores.insert(store, {type, {}});
    // On a duplicate name the first asset stays and the new one is not stored.
    if (!store->Assets.emplace(name, asset).second) {
      _logger.LogWarning(
          fmt::format("{} asset with name {} already exist in database.", type.Type().Name(), name));
      return false;
    }
    if (_settings.IsLogAssetLifeCycle) _logger.Log(fmt::format("[Add Asset] {}.", name));
    return true;
  }

  bool TryRemoveAsset(const std::string& name, AssetClass type) override {
    const auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
    if (store == _stores.end() || !store->RemoveAsset(name)) return false;
    if (store->IsEmpty()) _stores.erase(store);
    if (_settings.IsLogAssetLifeCycle) _logger.Log(fmt::format("[Remove Asset] {}.", name));
    return true;
  }

  bool TryRemoveAsset(const AssetPtr& asset, AssetClass type) override {
    // Uses the asset's bare name. One that was added with a prefix has to be removed by its full
    // name.
    return IsPresent(asset) && TryRemoveAsset(asset->name, type);
  }

 private:
  // The pointer is good only until a store is added or erased.
  const AssetsContainer* FindStore(AssetClass type) const {
    const auto store = std::ranges::find(_stores, type, &AssetsContainer::Type);
    return store == _stores.end() ? nullptr : &*store;
  }

  bool IsPresent(const AssetPtr& asset) const {
    if (!asset) _logger.LogError("Asset is null.");
    return asset != nullptr;
  }

  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  std::vector<AssetsContainer> _stores;
};

}  // namespace

void AssetsDatabaseInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<AssetsDatabase, IAssetsDatabase>();
}

}  // namespace assets
