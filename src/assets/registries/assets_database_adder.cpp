/*
 * Registers a finished load in two steps: each of its assets goes into the store by name, under
 * the class and prefix that the load reports, and then the load itself moves to the result
 * provider, which owns it from then on.
 */
#include "assets/registries/assets_database_adder.h"

#include <utility>

#include "assets/registries/assets_database.h"
#include "assets/registries/load_result_provider.h"

namespace assets {

using namespace engine;

namespace {

class AssetsDatabaseAdder final : public IAssetsDatabaseAdder {
 public:
  AssetsDatabaseAdder(IAssetsDatabase& assets, ILoadResultProvider& results)
      : _assets(assets), _results(results) {}

  void AddAssetDatabase(LoadResultHandler result) override {
    const AssetClass type = result.Type();
    for (const AssetPtr& asset : result.Assets()) _assets.TryAddAsset(asset, type, result.Prefix);
    // Comes last, since the move empties `result`, from which the loop reads the assets and the
    // prefix.
    _results.AddLoadResultHandle(std::move(result));
  }

 private:
  IAssetsDatabase& _assets;
  ILoadResultProvider& _results;
};

}  // namespace

void AssetsDatabaseAdderInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<AssetsDatabaseAdder, IAssetsDatabaseAdder>();
}

}  // namespace assets
