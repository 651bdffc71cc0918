#pragma once

#include <unordered_map>

#include "assets/load_request.h"
#include "engine/delivery/location.h"

namespace assets {

/// The locations that each request was resolved to, so that the catalog is asked once a run.
class LoadRequestProvider {
 public:
  /// Adds to those the request has already.
  void AddResourceLocation(const LoadRequest& request, const engine::Locations& locations);
  /// Null for a request that was never resolved.
  const engine::Locations* TryGetResourceLocation(const LoadRequest& request) const;
  void RemoveResourceLocation(const LoadRequest& request) { _locations.erase(request); }

 private:
  std::unordered_map<LoadRequest, engine::Locations> _locations;
};

}  // namespace assets
