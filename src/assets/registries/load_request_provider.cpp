/*
 * Remembers the locations of each load request in a hash map keyed by the request. Adding for a
 * known request merges into its list, and a lookup gives a pointer into the map instead of a copy.
 */
#include "assets/registries/load_request_provider.h"

#include <algorithm>
#include <unordered_map>

namespace assets {

using namespace engine;

namespace {

class LoadRequestProvider final : public ILoadRequestProvider {
 public:
  void AddResourceLocation(const LoadRequest& request, const Locations& locations) override {
    // Kept without its progress receiver, and so without whatever that holds.
    const auto [entry, isNew] =
        _locations.try_emplace({request.Keys, request.Type, request.MergeMode, {}}, locations);
    // A new request has already received the whole list in `try_emplace`.
    if (isNew) return;
    // Appends only what is missing: a stored A, B with B, C added becomes A, B, C.
    for (const AssetDeliveryLocation& location : locations)
      if (std::ranges::count(entry->second, location) == 0) entry->second.push_back(location);
  }

  // The pointer survives additions of other requests, but not the removal of this one.
  const Locations* TryGetResourceLocation(const LoadRequest& request) const override {
    const auto found = _locations.find(request);
    return found == _locations.end() ? nullptr : &found->second;
  }

  void RemoveResourceLocation(const LoadRequest& request) override { _locations.erase(request); }

 private:
  std::unordered_map<LoadRequest, Locations> _locations;
};

}  // namespace

void LoadRequestProviderInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<LoadRequestProvider, ILoadRequestProvider>();
}

}  // namespace assets
