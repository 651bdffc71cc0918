#pragma once

namespace assets {

/// The identity under which assets are loaded and released. Nothing is released when a holder is
/// destroyed: one that dies before the game does calls `IAssetsProvider::ReleaseAll` first.
class IAssetsHolder {
 public:
  virtual ~IAssetsHolder() = default;
};

}  // namespace assets
