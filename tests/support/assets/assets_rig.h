#pragma once

#include <string>

#include "assets/installer.h"
#include "assets/provider_extensions.h"
#include "support/engine/engine_rig.h"
#include "support/engine/fixture_content.h"

namespace support {

/// Installs the real asset services in a project's container that has the loggers.
void InstallAssets(runtime::Container& project, assets::AssetsManagementSettings settings = {});

/// An engine with the real asset services over the built content. Add fixture `content` and install
/// what else the test needs, then call `Engine().Start()`.
class AssetsRig : public EngineRig {
 public:
  explicit AssetsRig(Options options = {}, assets::AssetsManagementSettings settings = {});

  assets::IAssetsProvider& Assets() { return Get<assets::IAssetsProvider>(); }
  /// These two load at once, for `holder`: one address, and all of a type that has the label.
  void Load(const std::string& address, assets::AssetType type = assets::AssetType::ObjectTemplate);
  void LoadGroup(const std::string& label, assets::AssetType type);

  FixtureContent content{*this};
  assets::IAssetsHolder holder;
};

}  // namespace support
