#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets_holder.h"
#include "assets/content/content_model.h"
#include "assets/gateway/delivery_error.h"
#include "assets/load_request.h"
#include "engine/delivery/asset_class.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace assets {

/// The game's one asset service. Holders load groups of assets; anyone then takes them by name. An
/// asset stays available until every holder of it has released it, and in memory for as long as someone
/// keeps its pointer. What cannot be found or loaded is logged, never thrown.
class IAssetsProvider {
 public:
  virtual ~IAssetsProvider() = default;

  /// Ends when every load has finished or failed, or early and quietly when cancelled. A location that
  /// another preload is working on is skipped: it is not waited for, and this holder does not hold it.
  /// Throws `std::out_of_range` for a request without a valid type. The holder outlives the task.
  virtual runtime::Task<> PreloadAssetsAsync(IAssetsHolder& assetsHolder, std::vector<LoadRequest> requests,
                                             runtime::CancellationToken token = {}) = 0;
  /// Loads a request for one key before it returns.
  virtual void LoadAsset(IAssetsHolder& assetsHolder, const LoadRequest& request) = 0;

  /// Counts one reference. Null, with a logged error, unless the asset is loaded.
  template <std::derived_from<engine::Asset> T>
  std::shared_ptr<const T> GetAsset(const std::string& name) {
    return std::static_pointer_cast<const T>(GetAssetOfClass(name, engine::AssetClass::Of<T>()));
  }
  /// The same, whatever it was loaded as.
  virtual engine::AssetPtr GetAsset(const std::string& name) = 0;
  /// Whether it is loaded as a `T`. Counts nothing and logs nothing.
  template <std::derived_from<engine::Asset> T>
  bool HasAsset(const std::string& name) const {
    return HasAssetOfClass(name, engine::AssetClass::Of<T>());
  }
  template <std::derived_from<engine::Asset> T>
  int GetRefCount(const std::string& name) const {
    return GetRefCountOfClass(name, engine::AssetClass::Of<T>());
  }

  /// What no holder has left is unloaded a frame later at the earliest, once no preload is waiting.
  virtual void ReleaseAll(IAssetsHolder& assetsHolder) = 0;
  virtual void Release(IAssetsHolder& assetsHolder, const LoadRequest& request) = 0;
  /// These two take one `GetAsset` reference from each asset and release only those with none left.
  /// True when that was all of them.
  virtual bool TryReleaseAll(IAssetsHolder& assetsHolder) = 0;
  virtual bool TryRelease(IAssetsHolder& assetsHolder, const LoadRequest& request) = 0;
  /// `ReleaseAll` that unloads at once, whatever else is loading.
  virtual void ReleaseAllInternal(IAssetsHolder& assetsHolder) = 0;

  /// A model of remote content whose statuses are up to date.
  runtime::Task<std::shared_ptr<ContentModel<>>> CreateContentModel(
      ContentID id, ContentKeys key, std::vector<ContentKeys> additionalKeys = {}) {
    return WithStatuses(ContentModelFactory::Create(std::move(id), std::move(key), additionalKeys));
  }
  /// The same, with a feature's `model`, which is handed the assets whenever they have loaded.
  template <std::derived_from<IAssetsModel> T>
  runtime::Task<std::shared_ptr<ContentModel<T>>> CreateContentModel(
      ContentID id, std::shared_ptr<T> model, ContentKeys key, std::vector<ContentKeys> additionalKeys = {}) {
    return WithStatuses(
        ContentModelFactory::Create(std::move(id), std::move(model), std::move(key), additionalKeys));
  }
  /// Downloads the content, loads it for the holder, or both. The model's statuses tell how far it got.
  virtual runtime::Task<> LoadContentAsync(AssetsHolder& assetsHolder,
                                           std::shared_ptr<ContentModel<>> contentModel,
                                           ContentLoadType contentLoadType,
                                           DownloadErrorCallback onError = {},
                                           runtime::CancellationToken token = {}) = 0;

 private:
  virtual engine::AssetPtr GetAssetOfClass(const std::string& name, engine::AssetClass type) = 0;
  virtual bool HasAssetOfClass(const std::string& name, engine::AssetClass type) const = 0;
  virtual int GetRefCountOfClass(const std::string& name, engine::AssetClass type) const = 0;
  virtual runtime::Task<> UpdateLoadStatuses(std::shared_ptr<ContentModel<>> contentModel) = 0;

  template <class Model>
  runtime::Task<std::shared_ptr<Model>> WithStatuses(std::shared_ptr<Model> contentModel) {
    co_await UpdateLoadStatuses(contentModel);
    co_return contentModel;
  }
};

}  // namespace assets
