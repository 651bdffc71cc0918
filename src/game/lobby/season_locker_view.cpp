/*
 * Binds the parts of the lock image to their scene settings, and builds a locker's view from a
 * season area by pairing a new lock image with that season's clouds.
 */
#include "game/lobby/season_locker_view.h"

#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game::lobby {

void SeasonLockImageView::Describe(engine::Settings& setting) {
  setting("Button", Button);
  setting("Alert", Alert);
  setting("PriceUnlock", PriceUnlock);
  setting("ActiveNarrativeEpisodeSeasonMarker", ActiveNarrativeEpisodeSeasonMarker);
}

SeasonLockerView SeasonLockerView::Factory::Create(const SeasonAreaScheme& area) {
  auto& lockImage = _instantiator.Instantiate<SeasonLockImageView>(
      _assets.GetAsset<engine::Template>("SeasonLockImageView"), &_root.CreateOrGetCached());
  // Only the lock image is placed here; the clouds are requested by season ID alone.
  lockImage.GetNode().SetPosition(area.PositionLocationDefaultVector2());
  return {lockImage, _clouds.Create(area.SeasonID)};
}

}  // namespace game::lobby
