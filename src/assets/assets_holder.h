#pragma once

#include <string>

namespace assets {

/// The identity under which assets are loaded and released. Nothing is released when a holder is
/// destroyed: one that dies before the game does calls `IAssetsProvider::ReleaseAll` first.
class IAssetsHolder {
 public:
  virtual ~IAssetsHolder() = default;
};

/// The name of the holder's class, for the log: with its namespaces, and without.
std::string FullClassName(const IAssetsHolder& holder);
std::string ClassName(const IAssetsHolder& holder);

}  // namespace assets
