/*
 * Keeps a set of location ids for each holder, keyed by the holder's address, so two holders of
 * one class stay apart. Adding and removing edit that set and the queries only read it. After a
 * removal the holder's content models are checked against what is left, and the loaded ones with
 * no held location are marked as not loaded.
 */
#include "assets/registries/holder_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "assets/content/content_model.h"
#include "assets/settings.h"
#include "runtime/class_name.h"

namespace assets {

using namespace runtime;
using std::filesystem::path;

namespace {

class AssetsHolderDatabase final : public IAssetsHolderDatabase {
 public:
  AssetsHolderDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings)
      : _logger(logger), _settings(settings) {}

  bool TryAddToAssetsHolder(const IAssetsHolder& holder, const std::string& id) override {
    // The lookup creates the set of a holder that is new here, and the insertion fills it at once,
    // so no empty set stays behind. An id that is already held changes nothing and is not logged.
    if (!_assetsHolders[&holder].insert(id).second) return false;
    // The log shows only the file name without its extension: `ui/icons/hero.asset` appears as
    // `hero`.
    if (_settings.IsLogAssetLifeCycle)
      _logger.Log(fmt::format("[Add] {} to ({}).", path(id).stem().string(), FullClassName(typeid(holder))));
    return true;
  }

  void RemoveResourceLocation(const IAssetsHolder& holder, const std::string& id) override {
    const auto held = _assetsHolders.find(&holder);
    if (held == _assetsHolders.end()) {
      _logger.LogWarning(
          fmt::format("AssetsHandlerContainer for type {} not found. Need to preload assets before release.",
                      SimpleClassName(typeid(holder))));
      return;
    }
    if (held->second.erase(id) > 0 && _settings.IsLogAssetLifeCycle)
      _logger.Log(
          fmt::format("[Remove] {} from ({}).", path(id).stem().string(), FullClassName(typeid(holder))));
    // This invalidates `held`. The update below looks the holder up anew, and without an entry
    // `Holds` answers false for every id.
    if (held->second.empty()) _assetsHolders.erase(held);
    UpdateContentModels(holder);
  }

  std::vector<std::string> TryGetResourceLocations(const IAssetsHolder& holder) const override {
    const auto held = _assetsHolders.find(&holder);
    if (held == _assetsHolders.end()) return {};
    return {held->second.begin(), held->second.end()};
  }

  bool Holds(const IAssetsHolder& holder, const std::string& id) const override {
    const auto held = _assetsHolders.find(&holder);
    return held != _assetsHolders.end() && held->second.contains(id);
  }

  bool ContainsResourceLocation(const std::string& id) const override {
    return std::ranges::any_of(_assetsHolders, [&](const auto& held) { return held.second.contains(id); });
  }

 private:
  void UpdateContentModels(const IAssetsHolder& holder) const {
    using Status = AssetLoadStatus::Status;
    // Content models belong to `AssetsHolder`; for another kind of holder there is nothing to
    // update.
    const auto* contentHolder = dynamic_cast<const AssetsHolder*>(&holder);
    if (!contentHolder) return;
    const auto isHeld = [&](const engine::AssetDeliveryLocation& location) {
      return Holds(holder, location.InternalId);
    };
    // A copy, since those who watch a status may load further content.
    for (const auto& model : std::set(contentHolder->ContentModels)) {
      // With locations A and B, releasing A leaves the model loaded, and releasing B then lowers
      // it. A model whose locations are not set is left as it is, while an empty list counts as
      // nothing held.
      if (model->Local.LoadStatus().Value() == Status::Loaded && model->ResourceLocations &&
          std::ranges::none_of(*model->ResourceLocations, isHeld))
        model->Local.SetStatus(Status::NotLoaded);
    }
  }

  const AssetsLogger& _logger;
  const AssetsManagementSettings& _settings;
  /// No set is empty.
  std::map<const IAssetsHolder*, std::set<std::string>> _assetsHolders;
};

}  // namespace

void AssetsHolderDatabaseInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<AssetsHolderDatabase, IAssetsHolderDatabase>();
}

}  // namespace assets
