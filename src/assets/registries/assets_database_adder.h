#pragma once

#include "assets/registries/load_result.h"
#include "runtime/container.h"

namespace assets {

class IAssetsDatabaseAdder {
 public:
  virtual ~IAssetsDatabaseAdder() = default;
  /// Puts a finished load into the registries: its assets by name, itself by location.
  virtual void AddAssetDatabase(LoadResultHandler result) = 0;
};

struct AssetsDatabaseAdderInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
