/*
 * Implements the asset service as a thin front over handlers and registries. Loads go to the load
 * handler along with callbacks that record the holder and store the result. Lookups read the asset
 * database and count a reference when they find something, and releases go to the release handler.
 * Content models go to a service that is given this provider and the same holder database. The
 * installer binds the provider and the parts it works with.
 */
#include "assets/assets_provider.h"

#include "assets/content/content_model_service.h"
#include "assets/gateway/exception_handler.h"
#include "assets/gateway/gateway.h"
#include "assets/installer.h"
#include "assets/loading/load_handler.h"
#include "assets/loading/release_handler.h"
#include "assets/registries/assets_database.h"
#include "assets/registries/assets_database_adder.h"
#include "assets/registries/holder_database.h"
#include "assets/registries/load_request_provider.h"
#include "assets/registries/load_result_provider.h"
#include "assets/registries/reference_database.h"
#include "engine/delivery/asset_delivery.h"
#include "runtime/class_name.h"

namespace assets {

using namespace engine;
using namespace runtime;

namespace {

class AssetsProvider final : public IAssetsProvider {
 public:
  AssetsProvider(IAssetsDatabase& assets, IAssetReferenceDatabase& references,
                 IAssetsLoadHandler& loadHandler, IAssetsReleaseHandler& releaseHandler,
                 IAssetsDatabaseAdder& adder, IAssetsHolderDatabase& holders, ILoadResultProvider& results,
                 IContentDownloader& downloader)
      : _assets(assets),
        _references(references),
        _loadHandler(loadHandler),
        _releaseHandler(releaseHandler),
        _adder(adder),
        _holders(holders),
        _results(results),
        _contentModels(downloader, *this, holders) {}

  // The holder's class name goes along with the requests. The callbacks keep a reference to the
  // holder itself, which is why it has to outlive the task.
  Task<> PreloadAssetsAsync(IAssetsHolder& holder, std::vector<LoadRequest> requests,
                            CancellationToken token) override {
    return _loadHandler.PreloadAssetsAsync(SimpleClassName(typeid(holder)), std::move(requests),
                                           CallbacksFor(holder), std::move(token));
  }
  // Uses the same callbacks as a preload, so an asset loaded this way is recorded for its holder
  // and released like the others.
  void LoadAsset(IAssetsHolder& holder, const LoadRequest& request) override {
    _loadHandler.PreloadAsset(request, CallbacksFor(holder));
  }

  // The reference is counted under the class `Asset`, whatever class the asset was loaded as,
  // whereas the typed `GetAsset` counts under the class that was asked for.
  AssetPtr GetAsset(const std::string& name) override {
    return Counted(_assets.GetAsset(name), name, AssetClass::Of<Asset>());
  }

  // The release calls pass straight through: which assets a holder has and how often they are
  // referenced is kept in the registries, not here.
  void ReleaseAll(IAssetsHolder& holder) override { _releaseHandler.ReleaseAll(holder); }
  void Release(IAssetsHolder& holder, const LoadRequest& request) override {
    _releaseHandler.Release(holder, request);
  }
  bool TryReleaseAll(IAssetsHolder& holder) override { return _releaseHandler.TryReleaseAll(holder); }
  bool TryRelease(IAssetsHolder& holder, const LoadRequest& request) override {
    return _releaseHandler.TryRelease(holder, request);
  }
  void ReleaseAllInternal(IAssetsHolder& holder) override { _releaseHandler.ReleaseAllInternal(holder); }

  Task<> LoadContentAsync(AssetsHolder& holder, std::shared_ptr<ContentModel<>> contentModel,
                          ContentLoadType contentLoadType, DownloadErrorCallback onError,
                          CancellationToken token) override {
    return _contentModels.LoadContentAsync(&holder, std::move(contentModel), contentLoadType,
                                           std::move(onError), std::move(token));
  }

 private:
  // Serves the typed `GetAsset`, which casts the result statically. The lookup therefore has to
  // respect `type`: an asset of another class would make that cast invalid.
  AssetPtr GetAssetOfClass(const std::string& name, AssetClass type) override {
    return Counted(_assets.GetAsset(name, type), name, type);
  }
  bool HasAssetOfClass(const std::string& name, AssetClass type) const override {
    return _assets.HasAsset(name, type);
  }
  // Reads the count that `Counted` raises, so name and class must both match those of the earlier
  // lookup.
  int GetRefCountOfClass(const std::string& name, AssetClass type) const override {
    return _references.GetRefCount(name, type);
  }
  // Awaited by `CreateContentModel` before it hands out a model, so that callers receive one with
  // its statuses filled in.
  Task<> UpdateLoadStatuses(std::shared_ptr<ContentModel<>> contentModel) override {
    return _contentModels.UpdateLoadStatuses(std::move(contentModel));
  }

  // Raises the count only for an asset that was found. A failed lookup returns null and leaves no
  // reference to give back.
  AssetPtr Counted(AssetPtr asset, const std::string& name, AssetClass type) {
    if (asset) _references.IncreaseRefCount(name, type);
    return asset;
  }

  // Builds what the load handler calls for each location. Both callbacks hold their own copy of
  // `record`, so they stay usable after this method returns, but they refer to this provider and
  // to the holder, and both must still exist when a load ends.
  IAssetsLoadHandler::Callbacks CallbacksFor(const IAssetsHolder& holder) {
    const auto record = [this, &holder](const AssetDeliveryLocation& location) {
      // The result's count rises only when the holder database accepts the entry, which keeps the
      // count in step with the recorded holders. If it refuses, nothing changes.
      if (_holders.TryAddToAssetsHolder(holder, location.InternalId))
        _results.TryIncreaseCount(location.InternalId);
    };
    // A new result already counts its first holder, so that one is recorded before the result is there.
    const auto add = [this, record](LoadResultHandler result) {
      // Has to precede the move below for another reason too: it reads the location out of
      // `result`.
      record(result.Location);
      _adder.AddAssetDatabase(std::move(result));
    };
    // A rejected load brings no result to store, so it only records the holder against the
    // location.
    return {.onLoaded = add, .onLoadReject = record};
  }

  IAssetsDatabase& _assets;
  IAssetReferenceDatabase& _references;
  IAssetsLoadHandler& _loadHandler;
  IAssetsReleaseHandler& _releaseHandler;
  IAssetsDatabaseAdder& _adder;
  IAssetsHolderDatabase& _holders;
  ILoadResultProvider& _results;
  // Declared last: members are initialised in this order, so the references above are set by the
  // time this one is constructed with `*this`.
  ContentModelService _contentModels;
};

}  // namespace

void AssetsManagementInstaller::InstallBindings(Container& container, AssetsManagementSettings settings) {
  core::BindLogger<AssetsManagementCategory>(container);
  container.BindValue(std::move(settings));
  container.Install<AssetDeliveryInstaller>();
  container.Install<AssetDeliveryGatewayInstaller>();
  container.Install<AssetsDatabaseInstaller>();
  container.Install<AssetsHolderDatabaseInstaller>();
  // The class is local to this source, so other code can reach it only as `IAssetsProvider`.
  container.Bind<AssetsProvider, IAssetsProvider>();
  container.Install<AssetReferenceDatabaseInstaller>();
  container.Install<AssetDeliveryExceptionHandlerInstaller>();
  container.Install<AssetsLoadHandlerInstaller>();
  container.Install<AssetsDatabaseAdderInstaller>();
  container.Install<AssetsReleaseHandlerInstaller>();
  container.Install<LoadResultProviderInstaller>();
  container.Install<LoadRequestProviderInstaller>();
}

}  // namespace assets
