#include "assets/registries/holder_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "assets/content/content_model.h"
#include "runtime/class_name.h"

namespace assets {

using namespace runtime;
using std::filesystem::path;

bool AssetsHolderDatabase::TryAddToAssetsHolder(const IAssetsHolder& holder, const std::string& id) {
  if (!_assetsHolders[&holder].insert(id).second) return false;
  if (_settings.IsLogAssetLifeCycle)
    _logger.Log(fmt::format("[Add] {} to ({}).", path(id).stem().string(), FullClassName(typeid(holder))));
  return true;
}

void AssetsHolderDatabase::RemoveResourceLocation(const IAssetsHolder& holder, const std::string& id) {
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
  if (held->second.empty()) _assetsHolders.erase(held);
  UpdateContentModels(holder);
}

std::vector<std::string> AssetsHolderDatabase::ResourceLocations(const IAssetsHolder& holder) const {
  const auto held = _assetsHolders.find(&holder);
  if (held == _assetsHolders.end()) return {};
  return {held->second.begin(), held->second.end()};
}

bool AssetsHolderDatabase::Holds(const IAssetsHolder& holder, const std::string& id) const {
  const auto held = _assetsHolders.find(&holder);
  return held != _assetsHolders.end() && held->second.contains(id);
}

bool AssetsHolderDatabase::ContainsResourceLocation(const std::string& id) const {
  return std::ranges::any_of(_assetsHolders, [&](const auto& held) { return held.second.contains(id); });
}

void AssetsHolderDatabase::UpdateContentModels(const IAssetsHolder& holder) const {
  using Status = AssetLoadStatus::Status;
  const auto* contentHolder = dynamic_cast<const AssetsHolder*>(&holder);
  if (!contentHolder) return;

  const auto isHeld = [&](const engine::AssetDeliveryLocation& location) {
    return Holds(holder, location.InternalId);
  };
  // A copy, since those who watch a status may load further content.
  for (const auto& model : std::set(contentHolder->ContentModels)) {
    if (model->Local.LoadStatus().Value() == Status::Loaded && model->ResourceLocations &&
        std::ranges::none_of(*model->ResourceLocations, isHeld))
      model->Local.SetStatus(Status::NotLoaded);
  }
}

}  // namespace assets
