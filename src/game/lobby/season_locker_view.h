/*
 * Declares the two things that cover a locked season, a clickable lock image and the clouds. The
 * factory makes them together from one season area, and the presenter then fills them in and
 * clears them.
 */
#pragma once

#include "game/lobby/map_factories.h"
#include "game/lobby/narrative_marker.h"
#include "windows/controls/disposable_view.h"

namespace engine {
class Text;
}

namespace game::lobby {

/// The lock that stands on a season which is for sale.
class SeasonLockImageView final : public windows::DisposableView {
 public:
  // Its click opens the purchase window.
  runtime::Ref<engine::Button> Button;
  /// The attention mark.
  runtime::Ref<engine::Node> Alert;
  // Holds the bare number of the price, without naming the currency.
  runtime::Ref<engine::Text> PriceUnlock;
  runtime::Ref<lobby::ActiveNarrativeEpisodeSeasonMarker> ActiveNarrativeEpisodeSeasonMarker;

 private:
  void Describe(engine::Settings& setting) override;
};

/// What covers a locked season.
struct SeasonLockerView {
  // Keeps references only, so all four services must outlive it.
  class Factory {
   public:
    Factory(IEpisodeLauncherViewRootPointFactory& root, assets::IAssetsProvider& assets,
            CloudsFactory& clouds, engine::Instantiator& instantiator)
        : _root(root), _assets(assets), _clouds(clouds), _instantiator(instantiator) {}

    SeasonLockerView Create(const SeasonAreaScheme& area);

   private:
    IEpisodeLauncherViewRootPointFactory& _root;
    assets::IAssetsProvider& _assets;
    CloudsFactory& _clouds;
    engine::Instantiator& _instantiator;
  };

  runtime::Ref<SeasonLockImageView> LockImageView;
  // Faded to 0 after the lock image has been hidden.
  runtime::Ref<engine::Node> Clouds;
};

}  // namespace game::lobby
