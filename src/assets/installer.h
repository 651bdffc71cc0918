#pragma once

#include "assets/settings.h"
#include "runtime/container.h"

namespace assets {

/// Binds `IAssetsProvider` and all that is under it, down to the delivery service. It needs the
/// loggers and `ContentDownloaderInstaller`.
struct AssetsManagementInstaller {
  static void InstallBindings(runtime::Container& container, AssetsManagementSettings settings = {});
};

}  // namespace assets
