#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "assets/gateway/delivery_error.h"
#include "assets/gateway/load_status.h"
#include "engine/delivery/asset_delivery.h"
#include "runtime/cancellation.h"
#include "runtime/observable.h"
#include "runtime/task.h"
#include "runtime/waits.h"

namespace assets {

/// The outcome of a load. The handle is the receiver's, and empty unless `IsLoaded`.
template <class T>
struct AssetLoadResponse {
  bool IsLoaded = false;
  engine::AssetOperationHandle<T> Handler;
};

/// The only way to the delivery service. Nothing here throws: a failure or a cancellation is an empty
/// list, an unknown size or a response that is not loaded, and a failure is also published.
/// Progress receivers and callbacks may be empty.
class IAssetDeliveryGateway {
 public:
  using AssetClass = engine::AssetClass;
  using Keys = std::vector<std::string>;
  using Location = engine::AssetDeliveryLocation;
  using Locations = engine::Locations;
  using Progress = runtime::ProgressReceiver;
  using Token = runtime::CancellationToken;
  using AssetResponse = AssetLoadResponse<engine::AssetPtr>;
  using AssetsResponse = AssetLoadResponse<std::vector<engine::AssetPtr>>;
  using StatusTask = runtime::Task<std::shared_ptr<AssetLoadStatus>>;

  virtual ~IAssetDeliveryGateway() = default;

  virtual runtime::Observable<std::exception_ptr> ExceptionEvent() const = 0;

  virtual runtime::Task<Locations> LoadResourceLocations(std::string labelOrAddress, AssetClass type,
                                                         Token token) = 0;
  virtual runtime::Task<Locations> LoadResourceLocations(Keys keys, AssetClass type,
                                                         engine::MergeMode mergeMode, Token token) = 0;
  virtual Locations LoadResourceLocationsSync(const std::string& labelOrAddress, AssetClass type) = 0;

  /// `Loaded` when nothing is left to download. Several keys are intersected; keys that name nothing
  /// give an unknown size and the catalog's complaint.
  virtual StatusTask IsAssetsLoaded(std::string labelOrAddress, Token token) = 0;
  virtual StatusTask IsAssetsLoaded(Keys keys, Token token) = 0;
  virtual StatusTask IsAssetsLoaded(Location location, Token token) = 0;
  virtual StatusTask IsAssetsLoaded(Locations locations, Token token) = 0;

  /// Downloads what is missing. The result is the status from before, set to `Loaded` if all arrived.
  virtual StatusTask LoadAndCacheBundles(std::string labelOrAddress, Progress progress, Token token,
                                         DownloadErrorCallback onError) = 0;
  virtual StatusTask LoadAndCacheBundles(Keys keys, engine::MergeMode mergeMode, Progress progress,
                                         Token token, DownloadErrorCallback onError) = 0;
  virtual StatusTask LoadAndCacheBundles(Locations locations, Progress progress, Token token,
                                         DownloadErrorCallback onError) = 0;

  virtual runtime::Task<AssetResponse> LoadAssetAsync(std::string labelOrAddress, AssetClass type,
                                                      Progress progress, Token token) = 0;
  virtual runtime::Task<AssetResponse> LoadAssetAsync(Location location, AssetClass type, Progress progress,
                                                      Token token) = 0;
  virtual runtime::Task<AssetsResponse> LoadAssetsAsync(std::string label, AssetClass type,
                                                        engine::AssetCallback callback, Token token) = 0;
  virtual runtime::Task<AssetsResponse> LoadAssetsAsync(Locations locations, AssetClass type,
                                                        Progress progress, engine::AssetCallback callback,
                                                        Token token) = 0;
  virtual AssetResponse LoadAsset(const std::string& labelOrAddress, AssetClass type) = 0;
  virtual AssetResponse LoadAsset(const Location& location, AssetClass type) = 0;

  /// The instance lives until the response's handle is released or dropped.
  virtual runtime::Task<AssetLoadResponse<runtime::Ref<engine::Node>>> InstantiateAsync(
      std::string labelOrAddress, engine::Node* parent, Token token) = 0;

  /// Releases the operation for all copies of the handle; ignores one that is not valid.
  virtual void Release(const engine::AssetOperationHandle<>& handle) = 0;
};

struct AssetDeliveryGatewayInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
