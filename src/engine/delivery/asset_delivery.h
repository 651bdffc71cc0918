#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/delivery/asset_class.h"
#include "engine/delivery/location.h"
#include "engine/delivery/operation_handle.h"
#include "runtime/ref.h"

namespace runtime {
class Container;
}

namespace engine {

class Node;

using AssetCallback = std::function<void(const AssetPtr&)>;

/// Finds assets in the catalog, downloads the remote ones into the cache and loads them.
///
/// No call throws: a failure is the operation's, and its cause is logged as a warning. An operation
/// completes in a later frame, the next one unless it has to download. Those named `Now` are done
/// when they return.
class IAssetDelivery {
 public:
  /// Keys that match nothing fail the operation, and so does a location of another catalog.
  using Selection = std::variant<KeySet, Locations>;

  virtual ~IAssetDelivery() = default;

  /// The locations that can be loaded as `type`; finding none is no failure.
  virtual AssetOperationHandle<Locations> LoadResourceLocations(const KeySet& keys, AssetClass type) = 0;
  virtual AssetOperationHandle<Locations> LoadResourceLocationsNow(const KeySet& keys, AssetClass type) = 0;

  /// The bytes that the selection and its dependencies still lack, each file counted once.
  virtual AssetOperationHandle<int64_t> GetDownloadSize(const Selection& selection) = 0;
  /// Fails with a `RemoteDownloadFailure`. Files that arrived whole stay, however the operation ends.
  virtual AssetOperationHandle<> DownloadDependencies(const Selection& selection) = 0;

  /// The first selected asset of that class, downloaded if need be.
  virtual AssetOperationHandle<AssetPtr> LoadAsset(const Selection& selection, AssetClass type) = 0;
  /// Never stalls the game on the network: it fails for an asset that is not downloaded yet.
  virtual AssetOperationHandle<AssetPtr> LoadAssetNow(const Selection& selection, AssetClass type) = 0;
  /// All or none. `onEach`, which may be empty, is told each asset once all have loaded.
  virtual AssetOperationHandle<std::vector<AssetPtr>> LoadAssets(const Selection& selection, AssetClass type,
                                                                 AssetCallback onEach) = 0;
  /// An instance of the selected template, placed relative to `parent` or, without one, in the active
  /// scene. It is destroyed with the operation.
  virtual AssetOperationHandle<runtime::Ref<Node>> Instantiate(const Selection& selection, Node* parent) = 0;

  /// The operations that are neither released nor dropped.
  virtual int LiveHandles() const = 0;
};

/// Binds `IAssetDelivery` in the project's container. A catalog that cannot be read is logged and
/// counts as empty.
struct AssetDeliveryInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace engine
