/*
 * Counts by the pair of name and class, so one name asked for under two classes has two separate
 * counts. A pair without an entry reads as 0, just like one that was counted down to 0.
 */
#include "assets/registries/reference_database.h"

#include <map>
#include <utility>

namespace assets {

using engine::AssetClass;

namespace {

class AssetReferenceDatabase final : public IAssetReferenceDatabase {
 public:
  // A new pair starts at 0, so its first call leaves 1.
  void IncreaseRefCount(const std::string& name, AssetClass type) override { ++_counts[{name, type.Type()}]; }

  void DecreaseRefCount(const std::string& name, AssetClass type) override {
    // The lookup adds a missing pair at 0, which `GetRefCount` reports no differently.
    if (int& count = _counts[{name, type.Type()}]; count > 0) --count;
  }

  void RemoveRefCount(const std::string& name, AssetClass type) override {
    _counts.erase({name, type.Type()});
  }

  int GetRefCount(const std::string& name, AssetClass type) const override {
    const auto found = _counts.find({name, type.Type()});
    return found == _counts.end() ? 0 : found->second;
  }

 private:
  std::map<std::pair<std::string, runtime::TypeId>, int> _counts;
};

}  // namespace

void AssetReferenceDatabaseInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<AssetReferenceDatabase, IAssetReferenceDatabase>();
}

}  // namespace assets
