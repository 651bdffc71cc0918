#pragma once

#include "assets/load_request.h"
#include "engine/delivery/location.h"
#include "runtime/container.h"

namespace assets {

/// The locations that each request was resolved to, so that the catalog is asked once a run.
class ILoadRequestProvider {
 public:
  virtual ~ILoadRequestProvider() = default;
  /// Adds to those the request has already.
  virtual void AddResourceLocation(const LoadRequest& request, const engine::Locations& locations) = 0;
  /// Null for a request that was never resolved.
  virtual const engine::Locations* TryGetResourceLocation(const LoadRequest& request) const = 0;
  virtual void RemoveResourceLocation(const LoadRequest& request) = 0;
};

struct LoadRequestProviderInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
