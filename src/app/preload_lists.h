#pragma once

#include "assets/assets_holder.h"
#include "game/flow/episode_settings.h"
#include "runtime/task.h"

namespace runtime {
class Container;
}

// The game's three groups of assets. Each loader holds its own; what fails to load is logged.
namespace app {

/// The catalog's labels.
struct AssetDeliveryLabel {
  static constexpr const char* Common = "Common";
  static constexpr const char* Sounds = "Sounds";
  static constexpr const char* Lobby = "Lobby";
  static constexpr const char* Game = "Game";
};

inline constexpr const char* kLobbyMapTemplate = "LobbyMap";

/// Loaded at start-up and held for the whole run.
class ICommonAssetsLoader : public assets::IAssetsHolder {
 public:
  virtual runtime::Task<> LoadAssets() = 0;
};

class ILobbyAssetsLoader : public assets::IAssetsHolder {
 public:
  /// Throws when the map cannot be had.
  virtual runtime::Task<> LoadAssets() = 0;
  virtual void ReleaseAll() = 0;
};

class IGameAssetsLoader {
 public:
  virtual ~IGameAssetsLoader() = default;
  /// Throws when the episode's own template cannot be had.
  virtual runtime::Task<> Preload(game::flow::IEpisodeSettings episodeSettings) = 0;
  virtual void ReleaseAll() = 0;
};

struct AssetLoadersInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace app
