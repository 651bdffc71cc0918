#pragma once

#include <memory>
#include <string>

#include "assets/provider_extensions.h"

namespace assets {

/// Hands an `IAssetsModel` its assets.
class AssetMapper {
 public:
  explicit AssetMapper(IAssetsProvider& provider) : _provider(provider) {}

  /// `T` is an asset class, a component on a template's root or the class of a data object. The result is
  /// null when the asset is not loaded or is none of these.
  template <class T>
  void Map(const std::string& assetName, std::shared_ptr<const T>& assetHolder) const {
    const engine::AssetPtr asset = _provider.GetAsset(assetName);
    assetHolder = ComponentOf<T>(std::dynamic_pointer_cast<const engine::Template>(asset));
    if (!assetHolder)
      assetHolder = ComponentOf<T>(std::dynamic_pointer_cast<const engine::ConfigAsset>(asset));
    if (!assetHolder) assetHolder = std::dynamic_pointer_cast<const T>(asset);
  }

 private:
  IAssetsProvider& _provider;
};

}  // namespace assets
