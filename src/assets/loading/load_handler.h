#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/load_request.h"
#include "assets/registries/load_result.h"
#include "runtime/cancellation.h"
#include "runtime/container.h"
#include "runtime/reactive_collections.h"
#include "runtime/task.h"

namespace assets {

/// Resolves requests to locations and loads those that are neither loaded nor being loaded. It keeps no
/// asset: the caller registers what it is handed. Failures are logged.
class IAssetsLoadHandler {
 public:
  struct Callbacks {
    std::function<void(LoadResultHandler)> onLoaded;
    /// Told a location that is loaded already.
    std::function<void(const engine::AssetDeliveryLocation&)> onLoadReject;
  };
  using ActiveLocations = runtime::ReactiveDictionary<std::string, engine::AssetDeliveryLocation>;

  virtual ~IAssetsLoadHandler() = default;

  /// The loads end with the routine that awaits this, so nothing arrives for a holder whose scene is gone.
  /// `holderName` is for the log.
  virtual runtime::Task<> PreloadAssetsAsync(std::string holderName, std::vector<LoadRequest> requests,
                                             Callbacks callbacks, runtime::CancellationToken token) = 0;
  /// Blocks. It does not know what preloads are working on, and may load that a second time.
  virtual void PreloadAsset(const LoadRequest& request, const Callbacks& callbacks) = 0;

  /// By `InternalId`, all locations of the requests that are waiting for loads.
  virtual const ActiveLocations& ActiveLoadRequests() const = 0;
  /// Whether any preload is waiting.
  virtual bool IsLoading() const = 0;
};

struct AssetsLoadHandlerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
