#pragma once

#include <concepts>
#include <string>

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "game/camera/providers.h"
#include "game/lobby/pin_views.h"
#include "game/lobby/season_areas.h"

// What puts things on the season map. All of them throw when their template is not loaded.
namespace game::lobby {

class IEpisodeLauncherViewRootPointFactory {
 public:
  virtual ~IEpisodeLauncherViewRootPointFactory() = default;
  /// The world-space canvas that holds the pins and the lock images.
  virtual engine::Node& CreateOrGetCached() = 0;
};

class EpisodeLauncherViewRootPointFactory final : public IEpisodeLauncherViewRootPointFactory {
 public:
  EpisodeLauncherViewRootPointFactory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator,
                                      const camera::ICamerasProvider& cameras)
      : _assets(assets), _instantiator(instantiator), _cameras(cameras) {}

  engine::Node& CreateOrGetCached() override;

 private:
  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  const camera::ICamerasProvider& _cameras;
  runtime::Ref<engine::Node> _root;
};

class CloudsFactory {
 public:
  CloudsFactory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator)
      : _assets(assets), _instantiator(instantiator) {}

  /// The clouds over that season's area.
  engine::Node& Create(const std::string& seasonId);

 private:
  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
};

class IEpisodePinFactory {
 public:
  virtual ~IEpisodePinFactory() = default;

  /// An initialized pin at its place in the season's area, from the template named after its class.
  template <std::derived_from<EpisodePinView> Pin>
  Pin& Create(const std::string& seasonId) {
    return CreatePin(runtime::TypeId::Of<Pin>(), seasonId).template RequireComponent<Pin>();
  }

 private:
  virtual engine::Node& CreatePin(runtime::TypeId type, const std::string& seasonId) = 0;
};

class EpisodePinFactory final : public IEpisodePinFactory {
 public:
  EpisodePinFactory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator,
                    IEpisodeLauncherViewRootPointFactory& root, ILobbySeasonAreasSchemesProvider& areas)
      : _assets(assets), _instantiator(instantiator), _root(root), _areas(areas) {}

 private:
  engine::Node& CreatePin(runtime::TypeId type, const std::string& seasonId) override;

  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  IEpisodeLauncherViewRootPointFactory& _root;
  ILobbySeasonAreasSchemesProvider& _areas;
};

}  // namespace game::lobby
