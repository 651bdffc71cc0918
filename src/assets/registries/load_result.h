#pragma once

#include <string>
#include <vector>

#include "assets/load_request.h"
#include "engine/delivery/asset_class.h"
#include "engine/delivery/location.h"
#include "engine/delivery/operation_handle.h"

namespace assets {

/// The class that a request of this type looks up and loads. Throws `std::out_of_range` for no valid type.
engine::AssetClass ClassToLoad(AssetType type);

/// One finished load of one location. Its assets stay loaded as long as it keeps the handle.
struct LoadResultHandler {
  /// The class that its assets are stored under.
  engine::AssetClass Type() const;
  /// The asset, or the sprites of a sheet.
  std::vector<engine::AssetPtr> Assets() const;
  /// The names that they are stored under.
  std::vector<std::string> AssetNames() const;

  engine::AssetOperationHandle<engine::AssetPtr> Handle;
  engine::AssetDeliveryLocation Location;
  assets::AssetType AssetType = assets::AssetType::None;
  /// Put before the names of a sheet's sprites.
  std::string Prefix;
  /// The number of holders.
  int ReferenceCount = 1;
};

}  // namespace assets
