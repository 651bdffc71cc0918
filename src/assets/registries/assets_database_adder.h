#pragma once

#include <utility>

#include "assets/registries/assets_database.h"
#include "assets/registries/load_result_provider.h"

namespace assets {

/// Puts a finished load into the registries: its assets by name, itself by location.
class AssetsDatabaseAdder {
 public:
  AssetsDatabaseAdder(AssetsDatabase& assets, LoadResultProvider& results)
      : _assets(assets), _results(results) {}

  void AddAssetDatabase(LoadResultHandler result) {
    const engine::AssetClass type = result.Type();
    for (const engine::AssetPtr& asset : result.Assets()) _assets.TryAddAsset(asset, type, result.Prefix);
    _results.AddLoadResultHandle(std::move(result));
  }

 private:
  AssetsDatabase& _assets;
  LoadResultProvider& _results;
};

}  // namespace assets
