#pragma once

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "game/flow/episode_settings.h"
#include "game/progress/episode_address.h"
#include "runtime/task.h"

namespace game::episode {

/// Marks the root of an episode's template.
class EpisodeView final : public engine::Component {};

/// Makes its node the touch surface behind an episode's picture, adding the components that takes.
class EpisodeBack final : public engine::Component {
 private:
  void OnInit() override;
};

class IEpisodeViewFactory {
 public:
  virtual ~IEpisodeViewFactory() = default;
  /// A copy of the episode's preloaded template, in place of any made before. It does not wait.
  virtual runtime::Task<runtime::Ref<EpisodeView>> Create(flow::IEpisodeSettings settings) = 0;
};

class EpisodeViewFactory final : public IEpisodeViewFactory, public assets::IAssetsHolder {
 public:
  EpisodeViewFactory(assets::IAssetsProvider& assets, progress::IEpisodeAddressProvider& addresses,
                     engine::Instantiator& instantiator)
      : _assets(assets), _addresses(addresses), _instantiator(instantiator) {}

  runtime::Task<runtime::Ref<EpisodeView>> Create(flow::IEpisodeSettings settings) override;

 private:
  assets::IAssetsProvider& _assets;
  progress::IEpisodeAddressProvider& _addresses;
  engine::Instantiator& _instantiator;
  runtime::Ref<EpisodeView> _view;
};

}  // namespace game::episode
