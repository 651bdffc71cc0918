#pragma once

#include <string>

#include "assets/assets_holder.h"
#include "assets/load_request.h"
#include "runtime/container.h"

namespace assets {

/// Turns releases into unloads. A release takes locations from their holder at once and queues those that
/// nobody holds any more; one pass at a time then unloads the queue, once nothing is loading. A preload
/// that asks for a queued location saves it. The operations are those of `IAssetsProvider`.
class IAssetsReleaseHandler {
 public:
  virtual ~IAssetsReleaseHandler() = default;
  virtual void ReleaseAll(const IAssetsHolder& holder) = 0;
  virtual void Release(const IAssetsHolder& holder, const LoadRequest& request) = 0;
  /// What a partly successful call has queued waits for the pass of a later release.
  virtual bool TryReleaseAll(const IAssetsHolder& holder) = 0;
  virtual bool TryRelease(const IAssetsHolder& holder, const LoadRequest& request) = 0;
  virtual void ReleaseAllInternal(const IAssetsHolder& holder) = 0;
  /// Takes one reference from each asset of a location, and is false while any are left. Otherwise it
  /// unloads the location at once, unless that still has a holder.
  virtual bool TryReleaseInternal(const std::string& id) = 0;
};

struct AssetsReleaseHandlerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
