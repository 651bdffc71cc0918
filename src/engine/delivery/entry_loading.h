#pragma once

#include "engine/delivery/asset_class.h"
#include "engine/delivery/catalog.h"

namespace engine {

class ContentStore;

/// An entry loads as its own class and as a plain `Asset`; a sprite also as a sheet of one.
bool CanLoadAs(const CatalogEntry& entry, AssetClass type);
/// Throws as `ContentStore` does.
AssetPtr LoadEntry(ContentStore& content, const CatalogEntry& entry, AssetClass type);

}  // namespace engine
