#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/delivery/asset_class.h"

namespace assets {

/// How often each asset was taken with `GetAsset`, by the name and the class it was asked for under.
/// Only the `TryRelease` operations consult it; what keeps an asset loaded is its holders.
class AssetReferenceDatabase {
 public:
  void IncreaseRefCount(const std::string& name, engine::AssetClass type) { ++_counts[{name, type.Type()}]; }
  /// Never below 0.
  void DecreaseRefCount(const std::string& name, engine::AssetClass type) {
    if (int& count = _counts[{name, type.Type()}]; count > 0) --count;
  }
  void RemoveRefCount(const std::string& name, engine::AssetClass type) {
    _counts.erase({name, type.Type()});
  }
  int GetRefCount(const std::string& name, engine::AssetClass type) const {
    const auto found = _counts.find({name, type.Type()});
    return found == _counts.end() ? 0 : found->second;
  }

 private:
  std::map<std::pair<std::string, runtime::TypeId>, int> _counts;
};

}  // namespace assets
