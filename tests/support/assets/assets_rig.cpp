/*
 * Puts the real asset services on an engine rig and loads assets through them. The constructor
 * installs the loggers first and the asset services after them, and both loading methods end in
 * Load, so one holder keeps everything.
 */
#include "support/assets/assets_rig.h"

#include "assets/content/content_downloader.h"
#include "assets/gateway/gateway.h"
#include "assets/registries/load_result.h"
#include "core/logging/logger.h"

namespace support {

using namespace assets;

void InstallAssets(runtime::Container& project, AssetsManagementSettings settings) {
  project.Install<ContentDownloaderInstaller>();
  project.Install<AssetsManagementInstaller>(std::move(settings));
}

AssetsRig::AssetsRig(Options options, AssetsManagementSettings settings) : EngineRig(std::move(options)) {
  Project().Install<core::LoggerInstaller>();
  InstallAssets(Project(), std::move(settings));
}

void AssetsRig::Load(const std::string& address, AssetType type) {
  Assets().LoadAsset(holder, LoadRequest::CreateSinge(address, type));
}

// The label is resolved for the class that belongs to the type, and each location's primary key
// then serves as an address.
void AssetsRig::LoadGroup(const std::string& label, AssetType type) {
  for (const auto& location :
       Get<IAssetDeliveryGateway>().LoadResourceLocationsSync(label, ClassToLoad(type)))
    Load(location.PrimaryKey, type);
}

}  // namespace support
