#include "assets/registries/load_request_provider.h"

#include <algorithm>

namespace assets {

void LoadRequestProvider::AddResourceLocation(const LoadRequest& request,
                                              const engine::Locations& locations) {
  // Kept without its progress receiver, and so without whatever that holds.
  const auto [entry, isNew] =
      _locations.try_emplace({request.Keys, request.Type, request.MergeMode, {}}, locations);
  if (isNew) return;
  for (const engine::AssetDeliveryLocation& location : locations)
    if (std::ranges::count(entry->second, location) == 0) entry->second.push_back(location);
}

const engine::Locations* LoadRequestProvider::TryGetResourceLocation(const LoadRequest& request) const {
  const auto found = _locations.find(request);
  return found == _locations.end() ? nullptr : &found->second;
}

}  // namespace assets
