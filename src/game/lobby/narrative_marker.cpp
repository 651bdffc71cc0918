/*
 * Shows or hides a season's story marker and gives it the portrait of the episode's character. The
 * active episode is looked up on each call, so the marker changes only when
 * `SetupCurrentQuestInfo` is called again.
 */
#include "game/lobby/narrative_marker.h"

#include "assets/assets_provider.h"
#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "game/progress/active_narrative_episode.h"

namespace game::lobby {

engine::SpritePtr PortraitOf(const progress::NarrativeEpisodeConfig& episode,
                             assets::IAssetsProvider& assets) {
  // A CharacterID of "anna" loads the sprite "anna_item".
  return assets.GetAsset<engine::Sprite>(episode.CharacterID + "_item");
}

void ActiveNarrativeEpisodeSeasonMarker::Describe(engine::Settings& setting) {
  setting("CharacterSpriteImage", _characterSpriteImage);
}

void ActiveNarrativeEpisodeSeasonMarker::SetupCurrentQuestInfo(const std::string& seasonId) {
  const progress::NarrativeEpisodeConfig* episode =
      Resolve<progress::IActiveNarrativeEpisodeProvider>().TryGetActiveNarrativeConfigForSeason(seasonId);
  GetNode().SetActive(episode != nullptr);
  // Without an episode the old sprite stays, which does not show because the node is hidden.
  if (episode) _characterSpriteImage->SetSprite(PortraitOf(*episode, Resolve<assets::IAssetsProvider>()));
}

}  // namespace game::lobby
